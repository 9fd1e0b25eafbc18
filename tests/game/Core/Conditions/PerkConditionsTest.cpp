/*
 * Checks the two perk conditions, one needing all listed perks and the other at least one, against
 * an entity's owned perks. A table runs the same list through both kinds, for an entity with perks
 * and for one without. The perk list comes from the world through the packed entity in the check
 * data, so the container stays empty.
 */
#include "Core/Conditions/PerkConditions.h"

#include "engine/di/Container.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Core::Conditions;
using Core::Perks::PerkConfig;
using Core::Perks::PerkConfigRef;

// The refs share one asset name, so only the config they point to can tell them apart.
PerkConfigRef Ref(const std::shared_ptr<const PerkConfig>& perk) { return PerkConfigRef("Perks/x", perk); }

TEST(PerkConditions, OwnedPerksAreMatchedByTheirConfigAndMissingEntriesAreSkipped) {
    engine::ecs::World world;
    engine::di::Container container;
    auto ownedAsset = std::make_shared<PerkConfig>();
    ownedAsset->Id = "a";
    const std::shared_ptr<const PerkConfig> owned = ownedAsset;
    // Another asset with the same id is another perk.
    const std::shared_ptr<const PerkConfig> sameId = std::make_shared<PerkConfig>(*ownedAsset);
    const auto entity = world.NewEntity();
    world.GetPool<Core::Perks::Perks>().Add(entity).Value =
        std::make_shared<Core::Perks::PerkList>(Core::Perks::PerkList{{owned, true}});
    // This entity has LastCharacterPerks but no Perks, and that must not count as owning perks.
    const auto bare = world.NewEntity();
    world.GetPool<Core::Perks::LastCharacterPerks>().Add(bare);
    CheckConditionData withPerks{world.PackEntityWithWorld(entity), std::nullopt, std::nullopt};
    CheckConditionData withoutPerks{world.PackEntityWithWorld(bare), std::nullopt, std::nullopt};

    struct Case {
        const char* Name;
        std::vector<PerkConfigRef> List;
        bool All;
        bool Any;
    };
    // Once missing entries are skipped, a list of only missing ones behaves like an empty one:
    // HasPerks has nothing to fail on and passes, HasAnyPerks has nothing to match and fails.
    const Case cases[] = {
        {"empty", {}, true, false},
        {"owned", {Ref(owned)}, true, true},
        {"owned and not", {Ref(owned), Ref(sameId)}, false, true},
        {"not owned", {Ref(sameId)}, false, false},
        {"only missing", {PerkConfigRef()}, true, false},
        {"owned and missing", {PerkConfigRef(), Ref(owned)}, true, true},
    };
    for (const auto& c : cases) {
        HasPerks all;
        all.PerkConfigs = c.List;
        HasAnyPerks any;
        any.PerkConfigs = c.List;
        EXPECT_EQ(all.IsDone(&withPerks, container), c.All) << c.Name;
        EXPECT_EQ(any.IsDone(&withPerks, container), c.Any) << c.Name;
        // No entity, or one without perks, never passes.
        EXPECT_FALSE(all.IsDone(nullptr, container)) << c.Name;
        EXPECT_FALSE(all.IsDone(&withoutPerks, container)) << c.Name;
        EXPECT_FALSE(any.IsDone(&withoutPerks, container)) << c.Name;
    }
    world.DelEntity(entity);
    HasPerks all;
    // The empty list passed for this entity while it lived, so the failure comes from the deleted
    // entity alone.
    EXPECT_FALSE(all.IsDone(&withPerks, container));
}

} // namespace
