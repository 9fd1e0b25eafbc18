/*
 * Builds the perk offer of a level-up in two stages: a weighted draw settles one rarity, then
 * perks of that rarity are drawn without repeats. The rarity is settled before conditions and
 * ownership are looked at, so the offer can be shorter than asked, or empty, while other rarities
 * still have perks to give.
 */
#include "Core/PlayerLevels/ProxyPlayerLevel.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/RandomUtils.h"

#include <algorithm>

namespace Core::PlayerLevels {

using Perks::PerkConfigPtr;

namespace {

bool Contains(const std::vector<PerkConfigPtr>& list, const PerkConfigPtr& perk) {
    return std::find(list.begin(), list.end(), perk) != list.end();
}

} // namespace

std::vector<PerkConfigPtr> ProxyPlayerLevel::GetPerkConfigsForLevelUp(
    const std::vector<Perks::PerkConfigRef>& canSelectPerks, const engine::ecs::PackedEntityWithWorld& characterEntity,
    const std::vector<RarityWeightData>& rarityWeightDatas, int maxPerks, Conditions::IConditionService& conditionService,
    const Conditions::CheckConditionData* checkConditionData) {
    const std::vector<PerkConfigPtr> pool = Perks::ResolvedPerks(canSelectPerks);
    std::vector<PerkConfigPtr> owned;
    if (::Common::Ecs::EcsFactory::Has<Perks::Perks>(characterEntity)) {
        if (const auto& list = ::Common::Ecs::EcsFactory::Get<Perks::Perks>(characterEntity).Value) {
            for (const auto& perk : *list) owned.push_back(perk.Config);
        }
    }

    // Weights of rarities missing from the pool are dropped before the draw. With Common 70 and
    // Mythic 30 but no Mythic perk in the pool, Common is the sole choice.
    std::vector<RarityWeightData> present;
    for (const auto& weight : rarityWeightDatas) {
        const bool inPool = std::any_of(pool.begin(), pool.end(),
                                        [&weight](const PerkConfigPtr& perk) { return perk->Rarity == weight.RarityType; });
        if (inPool) present.push_back(weight);
    }
    // No weighted rarity with a perk to offer: an empty offer, which opens no window.
    const RarityWeightData* rarity = ::Common::RandomUtils::RandomByWeight(present);
    if (rarity == nullptr) return {};

    // Declared outside the branch because checkConditionData may point to it throughout the loop
    // below.
    Conditions::CheckConditionData ownData;
    if (checkConditionData == nullptr) {
        ownData.Entity = characterEntity;
        checkConditionData = &ownData;
    }
    std::vector<PerkConfigPtr> candidates;
    for (const auto& perk : pool) {
        if (perk->Rarity != rarity->RarityType) continue;
        // Checked before ownership, so the condition of an owned perk is evaluated as well;
        // swapping the two tests would change the random sequence if a condition draws.
        if (!conditionService.CheckCondition(perk->UnlockCondition.get(), checkConditionData)) continue;
        if (!perk->CanDuplicate && Contains(owned, perk)) continue;
        // A perk listed twice in the pool becomes one candidate and gains no extra chance.
        if (!Contains(candidates, perk)) candidates.push_back(perk);
    }

    std::vector<PerkConfigPtr> offer;
    // With 5 candidates and maxPerks 3 this draws 3; with 2 candidates it stops at 2. Zero or less
    // gives an empty offer.
    while (static_cast<int>(offer.size()) < maxPerks && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(engine::core::Random::Range(0, static_cast<int>(candidates.size())));
        offer.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return offer;
}

} // namespace Core::PlayerLevels
