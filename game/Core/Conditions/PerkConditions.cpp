/*
 * Answers perk tests by fetching the entity's owned list once and searching it for the configured
 * perks. A null result from the lookup means the test cannot be made and fails outright.
 */
#include "Core/Conditions/PerkConditions.h"

#include "Common/Ecs/EcsFactory.h"

#include <algorithm>

namespace Core::Conditions {

namespace {

// The owned list, or null when the check has no living entity with perks.
const Perks::PerkList* OwnedPerks(const CheckConditionData* data) {
    if (data == nullptr || !data->Entity) return nullptr;
    if (!::Common::Ecs::EcsFactory::Has<Perks::Perks>(*data->Entity)) return nullptr;
    const auto& list = ::Common::Ecs::EcsFactory::Get<Perks::Perks>(*data->Entity).Value;
    // An entity whose list is unset counts as owning nothing, which differs from null: HasPerks
    // with no entries still passes for it.
    static const Perks::PerkList none;
    return list ? list.get() : &none;
}

bool Owns(const Perks::PerkList& owned, const Perks::PerkConfigPtr& perk) {
    return std::any_of(owned.begin(), owned.end(), [&perk](const Perks::PerkData& data) { return data.Config == perk; });
}

} // namespace

bool HasPerks::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    const auto* owned = OwnedPerks(data);
    if (owned == nullptr) return false;
    // Owning A and B passes for A, missing, B and fails for A, C. A list of only missing entries
    // passes here but fails in HasAnyPerks.
    return std::all_of(PerkConfigs.begin(), PerkConfigs.end(),
                       [owned](const Perks::PerkConfigRef& perk) { return !perk || Owns(*owned, perk.Get()); });
}

bool HasAnyPerks::IsDone(const CheckConditionData* data, engine::di::Container&) const {
    const auto* owned = OwnedPerks(data);
    if (owned == nullptr) return false;
    return std::any_of(PerkConfigs.begin(), PerkConfigs.end(),
                       [owned](const Perks::PerkConfigRef& perk) { return perk && Owns(*owned, perk.Get()); });
}

} // namespace Core::Conditions
