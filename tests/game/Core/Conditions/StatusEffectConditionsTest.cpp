/*
 * Checks the condition that asks whether a unit carries a given status effect. The unit's
 * component maps status ids to packed entities, so a pass needs a living unit, an entry for the id
 * and a living status entity behind it. The test breaks these links one at a time and expects
 * false for each.
 */
#include "Core/Conditions/StatusEffectConditions.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"

#include "engine/di/Container.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Core::Conditions;
using Core::AutoBattles::BattleStatusEffects::BattleStatusEffectConfig;
using Core::AutoBattles::BattleStatusEffects::StatusEffects;

// The map names the status and its entity lives; anything less, or no living unit with a map, fails.
TEST(StatusEffectConditions, TheUnitHasTheStatusOnlyWhileItsEntityLives) {
    engine::ecs::World world;
    engine::di::Container container;
    auto poison = std::make_shared<BattleStatusEffectConfig>();
    poison->Id = "poison";
    auto burn = std::make_shared<BattleStatusEffectConfig>();
    burn->Id = "burn";
    const auto unit = world.NewEntity();
    const auto status = world.NewEntity();
    const auto gone = world.NewEntity();
    auto& map = world.GetPool<StatusEffects>().Add(unit).Value;
    map.Set("poison", Common::Ecs::EcsFactory::GetPackedEntity(status, world));
    map.Set("burn", Common::Ecs::EcsFactory::GetPackedEntity(gone, world));
    // Only the entity is deleted; the "burn" entry stays in the map and now refers to a dead
    // entity.
    world.DelEntity(gone);
    const auto bare = world.NewEntity();
    const auto dead = world.NewEntity();
    // The dead unit's map names a living status, so its later failure can come only from the
    // unit's own deletion.
    world.GetPool<StatusEffects>().Add(dead).Value.Set("poison", Common::Ecs::EcsFactory::GetPackedEntity(status, world));
    // The handle is packed while the unit still exists, then kept past the deletion.
    const auto deadPacked = world.PackEntityWithWorld(dead);
    world.DelEntity(dead);

    HasStatusEffect hasPoison;
    // The lookup goes by the config's id, "poison", which is also the map's key, and not by the
    // asset name.
    hasPoison.Config = engine::storage::AssetRef<BattleStatusEffectConfig>("StatusEffects/Poison", poison);
    HasStatusEffect hasBurn;
    hasBurn.Config = engine::storage::AssetRef<BattleStatusEffectConfig>("StatusEffects/Burn", burn);
    const CheckConditionData onUnit{world.PackEntityWithWorld(unit), std::nullopt, std::nullopt};
    EXPECT_TRUE(hasPoison.IsDone(&onUnit, container));
    EXPECT_FALSE(hasBurn.IsDone(&onUnit, container)) << "its status entity is gone";
    const CheckConditionData onBare{world.PackEntityWithWorld(bare), std::nullopt, std::nullopt};
    EXPECT_FALSE(hasPoison.IsDone(&onBare, container)) << "no map";
    const CheckConditionData onDead{deadPacked, std::nullopt, std::nullopt};
    EXPECT_FALSE(hasPoison.IsDone(&onDead, container)) << "the unit is gone";
    EXPECT_FALSE(hasPoison.IsDone(nullptr, container));
    // The unit is alive and has a map here, so the missing config alone makes this fail.
    EXPECT_FALSE(HasStatusEffect().IsDone(&onUnit, container)) << "no config";
}

} // namespace
