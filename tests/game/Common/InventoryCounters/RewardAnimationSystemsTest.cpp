/*
 * Follows a reward from the request to the counter's final number. ShowGiveItems puts a request
 * into the ECS world, and a system takes it in the next pass, looks up the counter in the open
 * bar, starts the icon flight and has the counter hold back the amount. Landing releases the
 * amount, and the number then eases up. A request that finds no bar or no counter is dropped in
 * that pass and not kept for later.
 */
#include "Common/InventoryCounters/RewardAnimationSystems.h"

#include "CounterTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Common::FlightItems::Point;
using Common::FlightItems::PointSpaceType;
using Common::InventoryCounters::ProxyRewardAnimations;

struct RewardAnimationSystemsTest : countertest::CounterScene {
    const Point from{{360, 640, 0}, PointSpaceType::Screen};

    // The bar open and initialised, its coin counter showing the 100 coins held.
    Common::InventoryCounters::InventoryCounter& CoinCounterAt100() {
        inventory->AddToItem("soft", 100);
        auto& hud = OpenBar();
        // The first frame initialises the bar so that the counter can be found; the second, below,
        // lets it show its number.
        Frame();
        EXPECT_TRUE(hud.WasInit());
        auto* coins = Own(hud.FindCounter("soft"));
        EXPECT_NE(coins, nullptr);
        Frame();
        EXPECT_FLOAT_EQ(coins->CurrentItemCount(), 100);
        return *coins;
    }
    // A grant as the game makes one: the items go in first, then their icons fly.
    void Grant(const char* path, const char* id, double count) {
        // The counter subtracts what is in flight from what the inventory holds: 130 - 30 leaves
        // it at 100. With the flight started before the items are added, it would fall to 70
        // instead.
        inventory->AddToItem(id, count);
        ProxyRewardAnimations::ShowGiveItems(Stack(path, count), from, World());
    }
};

TEST_F(RewardAnimationSystemsTest, AGrantsIconsFlyToTheCounterWhoseNumberRisesOnlyOnArrival) {
    auto& coins = CoinCounterAt100();
    Grant("Items/Soft", "soft", 30);
    Frame();
    EXPECT_EQ(Requests(), 0) << "served in its pass";
    EXPECT_EQ(Icons().size(), 10U) << "at most ten icons a flight";
    EXPECT_TRUE(coins.RewardAnimating());
    Seconds(0.8F);
    EXPECT_FLOAT_EQ(coins.CurrentItemCount(), 100) << "held back while the icons fly";
    Seconds(0.3F); // landed
    EXPECT_TRUE(Icons().empty());
    Seconds(0.5F);
    // The bounds are wide because the exact landing frame is not pinned down: from 105 to 125
    // means between about 0.17 s and 0.83 s of the one second of easing from 100 to 130.
    EXPECT_GT(coins.CurrentItemCount(), 105);
    EXPECT_LT(coins.CurrentItemCount(), 125) << "the number eases up over a second";
    Seconds(0.7F);
    EXPECT_FLOAT_EQ(coins.CurrentItemCount(), 130);
    EXPECT_FALSE(coins.RewardAnimating());
}

TEST_F(RewardAnimationSystemsTest, OverlappingFlightsHoldBackTheSumUntilEachLands) {
    auto& coins = CoinCounterAt100();
    Grant("Items/Soft", "soft", 30);
    Frame();
    Seconds(0.3F);
    Grant("Items/Soft", "soft", 20);
    Seconds(0.5F);
    EXPECT_FLOAT_EQ(coins.CurrentItemCount(), 100) << "both in flight";
    // By now 1.2 s have passed since the first grant and 0.9 s since the second. The inventory
    // holds 150, so with 20 still held back the number can reach 130 at most.
    Seconds(0.4F); // the first has landed, the second not
    EXPECT_GT(coins.CurrentItemCount(), 100);
    EXPECT_LE(coins.CurrentItemCount(), 130) << "the second flight's 20 still held back";
    Seconds(2);
    EXPECT_FLOAT_EQ(coins.CurrentItemCount(), 150);
    EXPECT_FALSE(coins.RewardAnimating());
}

TEST_F(RewardAnimationSystemsTest, WithoutAnOpenInitialisedBarOrACounterTheRequestIsDroppedThatPass) {
    struct Case {
        const char* Name;
        bool OpenBar;
        bool BarWithoutTemplate;
    };
    for (const Case c : {Case{"no window with a bar", false, false}, Case{"no counter for the item", true, true}}) {
        if (c.OpenBar) {
            auto& hud = OpenBar();
            // The bar has no gem counter of its own, so without a template there is nothing to
            // make one from.
            if (c.BarWithoutTemplate) hud.SetCounterTemplate({}, nullptr);
        }
        ProxyRewardAnimations::ShowGiveItems(Stack("Items/Gem", 3), from, World());
        Frame();
        EXPECT_EQ(Requests(), 0) << c.Name;
        EXPECT_EQ(flights->RunningCount(), 0U) << c.Name;
        EXPECT_TRUE(Icons().empty()) << c.Name;
        // The first case never opens a bar, so there may be nothing to close. Closing it here
        // keeps the cases apart.
        if (window != nullptr) CloseBar();
        Frame();
    }
}

TEST_F(RewardAnimationSystemsTest, ACounterClosedBeforeItsIconsLandIsLeftAlone) {
    CoinCounterAt100();
    Grant("Items/Soft", "soft", 30);
    Frame();
    CloseBar();
    Seconds(1.5F); // the arrival finds the counter gone
    // The flight must run to its end and be cleared away although its counter has gone.
    EXPECT_EQ(flights->RunningCount(), 0U);
}

TEST_F(RewardAnimationSystemsTest, AFlightToAPointPlaysWithNoBarOpen) {
    const Point to{{100, 1200, 0}, PointSpaceType::Screen};
    // With a target point given, no counter is looked up, so the missing bar does not cause a
    // drop. Two items make two icons, below the limit of ten.
    ProxyRewardAnimations::ShowGiveItemsWithoutInventoryCounter(Stack("Items/Gem", 2), from, to, World());
    Frame();
    EXPECT_EQ(Requests(), 0);
    ASSERT_EQ(Icons().size(), 2U);
    Seconds(1.05F);
    EXPECT_TRUE(Icons().empty()) << "landed";
}

} // namespace
