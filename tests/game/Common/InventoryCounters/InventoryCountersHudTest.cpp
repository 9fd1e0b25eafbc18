/*
 * Checks how the bar of counters finds or makes the counter for an item. Opening the bar does not
 * initialise it; that happens in the next frame, which registers the counters it was given under
 * their item ids. An item without a counter gets one built from the template, and later lookups
 * and flights must reach that same object rather than build another.
 */
#include "Common/InventoryCounters/InventoryCountersHud.h"

#include "Common/InventoryCounters/RewardAnimationSystems.h"
#include "CounterTestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Common::InventoryCounters::ProxyRewardAnimations;

struct InventoryCountersHudTest : countertest::CounterScene {
    // Looks at direct children only. The fallback text makes a failed comparison show that the
    // icon child was missing, not that its sprite was wrong.
    static std::string IconOf(const Common::InventoryCounters::InventoryCounter& counter) {
        for (const auto& child : counter.GetObject().GetChildren()) {
            if (child->GetName() == "Icon") return child->GetComponent<engine::ui::Image>()->SpriteName;
        }
        return "(no icon)";
    }
};

TEST_F(InventoryCountersHudTest, TheGameBarRegistersItsCoinAndBlockCountersOnceOpen) {
    inventory->AddToItem("block", 7);
    auto& hud = OpenBar();
    EXPECT_FALSE(hud.WasInit());
    Frame();
    ASSERT_TRUE(hud.WasInit());
    for (const char* id : {"soft", "block"}) {
        auto* counter = Own(hud.FindCounter(id));
        ASSERT_NE(counter, nullptr) << id;
        EXPECT_EQ(counter->ItemConfig()->Id, id);
        EXPECT_EQ(hud.GetOrCreateCounter(*counter->ItemConfig()), counter) << "one counter an item";
        EXPECT_EQ(IconOf(*counter), counter->ItemConfig()->Sprite) << id;
    }
    // Registration took the first frame; this one lets the counters show what the inventory holds.
    Frame();
    EXPECT_FLOAT_EQ(Own(hud.FindCounter("block"))->CurrentItemCount(), 7) << "fed from the inventory";
}

TEST_F(InventoryCountersHudTest, AnItemWithoutCounterGetsOneFromTheTemplateThatLaterFlightsReuse) {
    inventory->AddToItem("gem", 40);
    auto& hud = OpenBar();
    Frame();
    const auto gems = Stack("Items/Gem", 5);
    auto* made = hud.GetOrCreateCounter(*gems.Config);
    ASSERT_NE(made, nullptr);
    auto* counter = Own(made);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->ItemConfig()->Id, "gem");
    auto& column = *hud.GetObject().GetComponentInChildren<engine::ui::LayoutGroup>(true);
    // The column holds only counters made on demand, so its child count tells whether a second one
    // was built. It must still be 1 after the flight.
    ASSERT_EQ(column.GetObject().GetChildren().size(), 1U);
    EXPECT_TRUE(counter->GetObject().IsDescendantOf(column.GetObject())) << "made under the bar's column";

    ProxyRewardAnimations::ShowGiveItems(gems, {{0, 0, 0}, Common::FlightItems::PointSpaceType::Screen}, World());
    Frame();
    EXPECT_EQ(column.GetObject().GetChildren().size(), 1U) << "the flight found the made counter";
    EXPECT_TRUE(counter->RewardAnimating());
    // The inventory was filled with 40 beforehand and the flight adds nothing to it, so the
    // counter shows 40 - 5 = 35 until the icons land.
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 35) << "the flying five held back";
    EXPECT_EQ(IconOf(*counter), "gem");
    // Long enough for the flight and then the one second of easing from 35 to 40.
    Seconds(2.5F);
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 40);
}

TEST_F(InventoryCountersHudTest, CountersWithoutAnItemAreNotRegistered) {
    auto& object = scene->CreateObject("Bar");
    auto& hud = object.AddComponent<Common::InventoryCounters::InventoryCountersHud>();
    auto& bare = object.CreateChild("Bare");
    bare.AddComponent<Common::InventoryCounters::InventoryCounter>(nullptr, nullptr);
    auto& plain = object.CreateChild("Plain");
    // One child has a counter without an item, the other has no counter at all. Init has to pass
    // over both and still finish.
    hud.SetCounterObjects({&bare, &plain});
    hud.Init(container);
    EXPECT_TRUE(hud.WasInit());
    EXPECT_EQ(hud.FindCounter(""), nullptr);
    EXPECT_EQ(hud.GetOrCreateCounter(*Stack("Items/Gem", 1).Config), nullptr) << "no template, no counter";
}

} // namespace
