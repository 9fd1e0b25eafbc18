#include "Core/Quadrels/Bonuses/BonusSystems.h"

#include "game/Core/Quadrels/Bonuses/BonusTesting.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace BonusTesting;
using QuadrelTesting::QuadrelScene;

// The shipped board starts with its most bonuses, one to a cell, each cell pointing back at its bonus.
TEST(SpawnBonusSystem, TheBoardStartsWithFourBonusesOnDistinctCells) {
    QuadrelScene board("bonus-start", true);
    auto& world = board.World();
    const auto bonuses = LiveBonuses(world);
    ASSERT_EQ(bonuses.size(), 4U);
    std::set<engine::ecs::Entity> cells;
    for (const engine::ecs::Entity bonus : bonuses) {
        const auto& under = EcsFactory::Get<BonusCells>(bonus, world).Value;
        ASSERT_EQ(under.size(), 1U);
        cells.insert(under[0]->Entity.Id);
        EXPECT_EQ(EcsFactory::Get<HasBonus>(under[0]->Entity).Value->Entity.Id, bonus);
    }
    EXPECT_EQ(cells.size(), 4U);
}

// A board with room for a bonus on every cell fills all 64 (the later ones found by walking the grid),
// the kinds drawn about 1 : 3 by their weights.
TEST(SpawnBonusSystem, KindsAreDrawnByWeightAndEveryCellCanTakeOne) {
    engine::core::Random::Seed(11);
    QuadrelScene board("bonus-weights", true, WithBonuses(64, {Kind("Soft10", 1), Kind("Exp3", 3)}));
    auto& world = board.World();
    ASSERT_EQ(LiveBonuses(world).size(), 64U);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) EXPECT_TRUE(board.CellHas<HasBonus>(r, c)) << r << "," << c;
    }
    const auto kinds = KindsOf(world);
    const int light = kinds.count("Quadrels/Bonuses/Soft10") != 0 ? kinds.at("Quadrels/Bonuses/Soft10") : 0;
    EXPECT_GE(light, 8);
    EXPECT_LE(light, 24);
    // A full board makes nothing more and keeps the request for later.
    engine::ecs::Entity request = 0;
    EcsFactory::AddNew<SpawnBonusRequest>(world, request);
    board.Frame();
    EXPECT_EQ(LiveBonuses(world).size(), 64U);
    EXPECT_EQ(world.Filter<SpawnBonusRequest>().End().GetEntitiesCount(), 1);
}

// A kind unlocks with the run's collected bonuses and stops at its cap, the counts kept for the run.
TEST(SpawnBonusSystem, AKindWaitsForItsUnlockAndStopsAtItsCap) {
    engine::core::Random::Seed(11);
    QuadrelScene board("bonus-caps", true,
                       WithBonuses(4, {Kind("Soft10", 1), Kind("Soft50", 1000, 3, 2)}));
    auto& world = board.World();
    auto& levels = board.Resolve<Core::Levels::LevelService>();
    const auto big = [&levels] { return levels.SpawnCountForEveryBonus()["Quadrels/Bonuses/Soft50"]; };
    // Paid off the board as a granted bonus is: the next pass finishes it, the refill then tops up.
    const auto payOne = [&] {
        EcsFactory::GetOrCreate<Collect>(LiveBonuses(world).front(), world);
        engine::ecs::Entity request = 0;
        EcsFactory::AddNew<SpawnBonusRequest>(world, request);
        board.Frame(2);
    };
    EXPECT_EQ(big(), 0);
    for (int paid = 1; paid <= 8; ++paid) {
        payOne();
        EXPECT_EQ(levels.AllCollectedBonusesCount(), paid);
        EXPECT_EQ(LiveBonuses(world).size(), 4U) << paid;
        // Unlocked by the third collected bonus, then drawn at once until its cap.
        EXPECT_EQ(big(), paid < 3 ? 0 : std::min(paid - 2, 2)) << paid;
    }
}

// A cleared bonus becomes collectable once all its cells are cleared; the payout's refill waits
// while the paid bonus still counts, so a full board is full again a frame later, and a board one
// short stays one short.
TEST(SpawnBonusSystem, TheRefillAfterAPayoutCountsThePaidBonusUntilItIsFinished) {
    struct Case {
        int OnBoard;
        int AfterFirstFrame;
        int AfterSecondFrame;
    };
    for (const Case& c : {Case{4, 3, 4}, Case{3, 3, 3}}) {
        QuadrelScene board("bonus-refill-" + std::to_string(c.OnBoard), true);
        auto& world = board.World();
        if (c.OnBoard == 3) {
            EcsFactory::GetOrCreate<Collect>(LiveBonuses(world).front(), world);
            board.Frame();
        }
        ASSERT_EQ(LiveBonuses(world).size(), static_cast<std::size_t>(c.OnBoard));
        const engine::ecs::Entity paid = LiveBonuses(world).front();
        Clear(world, paid);
        board.Frame();
        ASSERT_TRUE(EcsFactory::Has<CanCollect>(paid, world));
        // The collector pays and asks for a refill in the same step.
        board.Resolve<BonusService>().CollectBonuses();
        EXPECT_TRUE(EcsFactory::Has<Collect>(paid, world));
        engine::ecs::Entity request = 0;
        EcsFactory::AddNew<SpawnBonusRequest>(world, request);
        board.Frame();
        EXPECT_EQ(LiveBonuses(world).size(), static_cast<std::size_t>(c.AfterFirstFrame)) << c.OnBoard;
        board.Frame();
        EXPECT_EQ(LiveBonuses(world).size(), static_cast<std::size_t>(c.AfterSecondFrame)) << c.OnBoard;
    }
}

// Only a bonus whose cells are all cleared becomes collectable; the finish frees its cells.
TEST(CollectBonusSystem, AFinishedBonusIsCountedAndFreesItsCell) {
    QuadrelScene board("bonus-finish", true, WithBonuses(1, {Kind("Soft10", 1)}));
    auto& world = board.World();
    const engine::ecs::Entity bonus = LiveBonuses(world).front();
    const auto cell = EcsFactory::Get<BonusCells>(bonus, world).Value.front();
    QuadrelRequests::CanCollectBonusesRequest(world);
    board.Frame();
    EXPECT_FALSE(EcsFactory::Has<CanCollect>(bonus, world)) << "its cell was not cleared";
    Clear(world, bonus);
    board.Frame();
    ASSERT_TRUE(EcsFactory::Has<CanCollect>(bonus, world));
    board.Resolve<BonusService>().CollectBonuses();
    board.Frame();
    EXPECT_FALSE(EcsFactory::Has<HasBonus>(cell->Entity));
    EXPECT_FALSE(EcsFactory::Has<WasCompleteBonus>(cell->Entity));
    EXPECT_EQ(board.Resolve<Core::Levels::LevelService>().AllCollectedBonusesCount(), 1);
    EXPECT_TRUE(LiveBonuses(world).empty()) << "no refill was asked for";
}

} // namespace
