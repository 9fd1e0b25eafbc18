/*
 * Checks that the perk service appends perks to a unit's list in the order given, keeps
 * duplicates, and stamps each entry with the battle flag of the call that added it.
 */
#include "Core/Perks/PerkService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"

#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Core::Perks;

std::shared_ptr<const PerkConfig> MakePerk(const char* id) {
    auto perk = std::make_shared<PerkConfig>();
    perk->Id = id;
    return perk;
}

TEST(PerkService, PerksAreAppendedInOrderAndAPerkGivenTwiceIsOwnedTwice) {
    engine::ecs::World world;
    const auto unit = world.PackEntityWithWorld(world.NewEntity());
    const auto a = MakePerk("a");
    const auto b = MakePerk("b");
    Common::Ecs::Shared::SharedDataProvider shared;
    Core::AutoBattles::AutoBattleProvider battles;
    Core::AutoBattles::BattleEffects::BattleEffectFactory effects(shared, battles);
    PerkService service(effects);
    // The unit has no Perks component yet, so this call has to create it. The null perk is skipped
    // without leaving a gap: one perk from here and two from the next call make 3 entries, not 4.
    service.AddPerks({a, nullptr}, unit, false);
    service.AddPerks({b, a}, unit, true);
    const auto& list = *Common::Ecs::EcsFactory::Get<Perks>(unit).Value;
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].Config, a);
    EXPECT_FALSE(list[0].IsBattle);
    EXPECT_EQ(list[1].Config, b);
    EXPECT_EQ(list[2].Config, a);
    EXPECT_TRUE(list[2].IsBattle);
}

} // namespace
