/*
 * Steps a counter frame by frame against a true count the test controls and checks how the shown
 * number follows. The counter reads the true count through a callback, takes the first value at
 * once and eases towards later ones over its transition time. Amounts announced with
 * StartRewardAnimation stay out of the number until StopRewardAnimation reports them. The engine
 * time is global, so the fixture resets it around each test.
 */
#include "Common/InventoryCounters/InventoryCounter.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Common::InventoryCounters::InventoryCounter;

// A counter with a number label over a true count the test sets.
struct InventoryCounterTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Counters");
    engine::ui::Text* text = nullptr;
    InventoryCounter* counter = nullptr;
    float real = 100;

    void SetUp() override {
        engine::core::Time::Reset();
        scene.Awake();
        auto& object = scene.CreateObject("Counter");
        text = &object.CreateChild("Count").AddComponent<engine::ui::Text>();
        counter = &object.AddComponent<InventoryCounter>(nullptr, text);
        // The callback reads the field when asked, so a test changes the true count by plain
        // assignment. It captures the fixture, so the counter must not ask after the fixture is
        // gone.
        counter->SetGetRealValueFunc([this] { return real; });
    }
    void TearDown() override {
        scene.Unload();
        engine::core::Time::Reset();
    }
    void Frame(float dt = 0.1F) {
        // The frame time has to be set before the update, since the easing takes its step from it.
        engine::core::Time::BeginFrame(dt);
        scene.Update();
        scene.EndFrame();
    }
};

TEST_F(InventoryCounterTest, ANewSourceShowsAtOnceThenAChangeEasesOverTheTransition) {
    Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 100) << "no easing to the first value";
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_FALSE(counter->RewardAnimating());
    real = 130;
    Frame();
    // The default transition takes one second: a gap of 30 over ten frames of 0.1 s gives 3 a
    // frame, so 103 after one frame, 115 after five and 130 after ten.
    EXPECT_NEAR(counter->CurrentItemCount(), 103, 1e-3);
    EXPECT_TRUE(counter->RewardAnimating()) << "the number still moves";
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_NEAR(counter->CurrentItemCount(), 115, 1e-3);
    EXPECT_EQ(text->GetText(), "115");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 130);
    EXPECT_FALSE(counter->RewardAnimating());
}

TEST_F(InventoryCounterTest, ItemsInFlightAreHeldBackUntilTheyLand) {
    Frame();
    real = 130;
    // The target is the true count less the amount in flight, 130 - 30 = 100, which equals the
    // shown number. The counter still reports itself busy because of the held amount.
    counter->StartRewardAnimation(30);
    Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 100);
    EXPECT_TRUE(counter->RewardAnimating());
    counter->StopRewardAnimation(30);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 130);
}

TEST_F(InventoryCounterTest, TheNumberStandsStillWhileTheGameIsPaused) {
    Frame();
    real = 200;
    engine::core::Time::SetTimeScale(0);
    // Twice the frames a transition needs, but the scaled frame time is 0, so none of them moves
    // the number. The gap to 200 keeps the counter busy.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 100);
    EXPECT_TRUE(counter->RewardAnimating());
    engine::core::Time::SetTimeScale(1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 200);
}

TEST_F(InventoryCounterTest, NoTransitionTimeJumpsWithoutBreakingTheNumber) {
    counter->SetTransitionTime(0);
    Frame();
    // Pausing on top of a zero transition time makes both the step and the duration 0, where a
    // plain division would give 0 / 0.
    engine::core::Time::SetTimeScale(0);
    real = 130;
    Frame();
    EXPECT_FLOAT_EQ(counter->CurrentItemCount(), 130) << "never a number that is not one";
    EXPECT_FALSE(std::isnan(counter->CurrentItemCount()));
}

TEST_F(InventoryCounterTest, WithoutASourceTheCountIsZeroAndTheRunTimeItemWins) {
    auto& object = scene.CreateObject("Bare");
    // No label, no value function and no item: the frame below has to cope with a missing text and
    // count the missing source as 0.
    auto& bare = object.AddComponent<InventoryCounter>(nullptr, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(bare.CurrentItemCount(), 0);
    EXPECT_EQ(bare.FlightItemDummy(), &object.GetTransform()) << "icons aim at the counter itself";
    auto templateItem = std::make_shared<Inventories::ItemConfig>();
    templateItem->Id = "soft";
    Inventories::ItemConfig runTime;
    runTime.Id = "gem";
    bare.SetTemplateItemConfig(engine::storage::AssetRef<Inventories::ItemConfig>("Items/Soft", templateItem));
    EXPECT_EQ(bare.ItemConfig()->Id, "soft");
    bare.SetItemConfig(runTime);
    EXPECT_EQ(bare.ItemConfig()->Id, "gem");
}

} // namespace
