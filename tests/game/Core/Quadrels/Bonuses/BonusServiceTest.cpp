/*
 * Checks which bonus kinds the service offers and what it pays for a collected one. The first test
 * sets the run's counters in LevelService by hand and reads the offered list back. The second
 * takes a live bonus through clearing, one frame and the payout, then compares the inventory with
 * the requested reward animation.
 */
#include "Core/Quadrels/Bonuses/BonusService.h"

#include "Common/InventoryCounters/RewardAnimationRequests.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "game/Core/Quadrels/Bonuses/BonusTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace BonusTesting;
using QuadrelTesting::QuadrelScene;

// The kinds that may appear, in list order, by the run's collected bonuses and each kind's spawns.
TEST(BonusService, PossibleKindsFollowUnlocksAndCaps) {
    // A maximum of 0 keeps the board from spawning bonuses itself, which would disturb the spawn
    // counts set below. Soft10 has no unlock and a cap of 1; Soft50 unlocks at 3 collected bonuses
    // and has a cap of 2.
    QuadrelScene board("bonus-possible", true, WithBonuses(0, {Kind("Soft10", 1, 0, 1), Kind("Soft50", 1, 3, 2)}));
    auto& service = board.Resolve<BonusService>();
    auto& levels = board.Resolve<Core::Levels::LevelService>();
    struct Case {
        int Collected;
        int SmallSpawned;
        int BigSpawned;
        std::vector<std::string> Expected;
    };
    // The collected count can just be raised, one step at a time, so the rows must stay in
    // ascending order of Collected. In the third row Soft10 has reached its cap of 1 while Soft50,
    // at 1 of 2, is still offered; in the last both are used up.
    const std::vector<Case> cases{
        {0, 0, 0, {"Quadrels/Bonuses/Soft10"}},
        {3, 0, 0, {"Quadrels/Bonuses/Soft10", "Quadrels/Bonuses/Soft50"}},
        {3, 1, 1, {"Quadrels/Bonuses/Soft50"}},
        {5, 1, 2, {}},
    };
    for (const Case& c : cases) {
        while (levels.AllCollectedBonusesCount() < c.Collected) levels.AddAllCollectedBonusesCount();
        levels.SpawnCountForEveryBonus()["Quadrels/Bonuses/Soft10"] = c.SmallSpawned;
        levels.SpawnCountForEveryBonus()["Quadrels/Bonuses/Soft50"] = c.BigSpawned;
        std::vector<std::string> keys;
        for (const auto* data : service.GetPossibleBonuses()) keys.push_back(data->Key());
        EXPECT_EQ(keys, c.Expected) << c.Collected << " collected";
    }
}

// The character's board-reward stat of 0.5 turns a bonus's 10 coins into 15; the flight shows 10.
// Without a character the bonus pays as configured.
TEST(BonusService, TheCharactersBoardRewardStatScalesSoftCurrency) {
    for (const bool withCharacter : {true, false}) {
        QuadrelScene board(withCharacter ? "bonus-multiplier" : "bonus-plain", true, WithBonuses(1, {Kind("Soft10", 1)}));
        auto& world = board.World();
        auto& characters = board.Resolve<Core::AutoBattles::Units::CharacterService>();
        if (withCharacter) {
            engine::ecs::Entity character = 0;
            auto& stats = EcsFactory::AddNew<Core::AutoBattles::Stats::CurrentStats>(world, character);
            // The stat is a share added on top of the configured reward: 10 * (1 + 0.5) = 15.
            stats.Value[Core::AutoBattles::Stats::StatType::SoftItemQuadrelRewardMultiplier] = 0.5F;
            characters.SetCharacter(EcsFactory::GetPackedEntity(character, world));
        } else {
            characters.SetCharacter(nullptr);
        }
        auto& inventory = board.Resolve<Inventories::InventoryService>();
        const double before = inventory.GetItemCount("soft");
        const engine::ecs::Entity bonus = LiveBonuses(world).front();
        // The order matters: Clear marks the cells and makes the request, the frame turns that
        // into CanCollect, and CollectBonuses then pays the bonus.
        Clear(world, bonus);
        board.Frame();
        board.Resolve<BonusService>().CollectBonuses();
        EXPECT_DOUBLE_EQ(inventory.GetItemCount("soft") - before, withCharacter ? 15 : 10);
        // Read before another frame runs, while the request made by the payout is still in the
        // world.
        const auto flights = EcsFactory::ToEntityList(
            world.Filter<Common::InventoryCounters::ShowGiveItemAnimationRequest>().End());
        ASSERT_EQ(flights.size(), 1U);
        EXPECT_DOUBLE_EQ(
            EcsFactory::Get<Common::InventoryCounters::ShowGiveItemAnimationRequest>(flights[0], world).ItemData.Count, 10);
    }
}

} // namespace
