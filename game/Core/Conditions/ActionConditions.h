#pragma once
#include "Core/AutoBattles/BattleActions/BattleActionTag.h"
#include "Core/AutoBattles/Stats/StatType.h"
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

// The battle's current round is Count; only the battle scene has rounds.
class CurrentBattleMove final : public Condition {
public:
    int Count = 0;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
    }
};

// The round minus 1 is a multiple of Count plus the unit's listed stats (each truncated); with a
// total of 0 only the first round passes.
class CurrentMoveMultiplicity final : public Condition {
public:
    int Count = 0;
    std::vector<AutoBattles::Stats::StatType> StatTypes;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("StatTypes", StatTypes);
    }
};

// One uniform draw in [0, 1] below the unit's current value of StatType.
class StatChance final : public Condition {
public:
    AutoBattles::Stats::StatType StatType = AutoBattles::Stats::StatType::Unknown;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("StatType", StatType);
    }
};

// The unit's share of its maximum hit points compared with Value.
class CurrentHpPercent final : public CompareCondition {
public:
    float Value = 0;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("_sign", _sign);
        v("Value", Value);
    }
};

} // namespace Core::Conditions
