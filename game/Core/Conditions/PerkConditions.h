#pragma once
#include "Core/Conditions/Condition.h"
#include "Core/Perks/PerkConfig.h"

#include <vector>

// Tests on the perks the entity of the check owns. Without a living entity carrying perks they give
// false; missing entries of the list are skipped.
namespace Core::Conditions {

// The entity owns every listed perk; an empty list passes.
class HasPerks final : public Condition {
public:
    std::vector<Perks::PerkConfigRef> PerkConfigs;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("PerkConfigs", PerkConfigs);
    }
};

// The entity owns at least one listed perk; an empty list fails.
class HasAnyPerks final : public Condition {
public:
    std::vector<Perks::PerkConfigRef> PerkConfigs;

    [[nodiscard]] bool IsDone(const CheckConditionData* data, engine::di::Container& container) const override;

    template <class V>
    void Fields(V& v) {
        v("PerkConfigs", PerkConfigs);
    }
};

} // namespace Core::Conditions
