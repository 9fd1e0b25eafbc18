/*
 * Checks the handler that feeds a counter with the inventory's count of the counter's current
 * item. The handler listens to inventory changes, ignores those of other items and reads again
 * when the counter is given another item. Waits of 1.1 s cover the counter's one second of easing,
 * while 0.1 s is enough where a new source shows at once.
 */
#include "Common/InventoryCounters/MainInventoryCounterHandler.h"

#include "CounterTestScene.h"

#include <gtest/gtest.h>

namespace {

using Common::InventoryCounters::InventoryCounter;
using Common::InventoryCounters::MainInventoryCounterHandler;

struct MainInventoryCounterHandlerTest : countertest::CounterScene {
    InventoryCounter* counter = nullptr;
    MainInventoryCounterHandler* handler = nullptr;

    void Make(const char* path) {
        auto& object = scene->CreateObject("Counter");
        counter = &object.AddComponent<InventoryCounter>(nullptr, nullptr);
        // The item is set before the handler is constructed, so its first read already knows which
        // item to count. The stack of 0 serves only to get at the item's config.
        counter->SetItemConfig(*Stack(path, 0).Config);
        handler = &object.AddComponent<MainInventoryCounterHandler>();
        handler->Construct(*inventory);
    }
};

TEST_F(MainInventoryCounterHandlerTest, FollowsItsItemAndRereadsWhenTheCounterShowsAnother) {
    inventory->AddToItem("block", 4);
    inventory->AddToItem("gem", 9);
    Make("Items/Block");
    Seconds(0.1F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 4);
    inventory->AddToItem("block", 2);
    inventory->AddToItem("soft", 50); // another item's change is not this counter's
    Seconds(1.1F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 6);
    counter->SetItemConfig(*Stack("Items/Gem", 0).Config);
    // A change of item counts as a new source, so 9 appears without easing from 6.
    Seconds(0.1F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 9);
}

TEST_F(MainInventoryCounterHandlerTest, WithAutoUpdateOffSpendingLeavesTheShownNumber) {
    inventory->AddToItem("block", 3);
    Make("Items/Block");
    Seconds(0.1F);
    handler->SetAutoUpdate(false);
    // The inventory now holds 2 while the counter keeps 3. Switching updates back on does not read
    // again; the next withdrawal does, and the number goes from 3 straight to 1.
    inventory->Withdraw("block", 1);
    Seconds(1.1F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 3);
    handler->SetAutoUpdate(true);
    Seconds(1.1F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 3) << "turning it on waits for the next change";
    inventory->Withdraw("block", 1);
    Seconds(1.1F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 1);
}

TEST_F(MainInventoryCounterHandlerTest, AGoneHandlerHearsNoMoreChanges) {
    Make("Items/Block");
    Seconds(0.1F);
    handler->GetObject().Destroy();
    // Lets the destruction run its course before the inventory reports a change.
    Frame();
    inventory->AddToItem("block", 1); // would reach a freed handler if still subscribed
    SUCCEED();
}

} // namespace
