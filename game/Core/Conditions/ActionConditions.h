#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionTag.h"
#include "Core/Conditions/Condition.h"
#include "Core/Conditions/ProxyCondition.h"

#include <vector>

namespace Core::Conditions {

// One uniform draw in [0, 1] per evaluation below Value: 0 never passes, above 1 always does.
class Chance final : public Condition {
public:
    float Value = 0;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
    }
};

// The hit count the hit trigger set equals Value; no count set never passes, even for 0.
class HitCount final : public Condition {
public:
    int Value = 0;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
    }
};

// The tags of the action that just ended hold all (or any) of Tags; needs the ended action's tags.
class EndActionTags final : public Condition {
public:
    std::vector<AutoBattles::BattleActions::BattleActionTag> Tags;
    ListCompareSign CompareSign = ListCompareSign::All;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Tags", Tags);
        v("CompareSign", CompareSign);
    }
};

} // namespace Core::Conditions
