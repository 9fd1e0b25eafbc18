/*
 * Tests a single flying text, from the moment it gets its content until its object is destroyed.
 * Items are either assembled by hand from chosen settings or instantiated from the shipped
 * templates, and in both cases Construct has to hand over the container before SetContent starts
 * the flight. Frames then advance through the shared run scene, and the tests read the canvas
 * group's alpha and the rectangle's position. Random end offsets are checked twice: with scripted
 * draws for exact values, and with a seeded generator for the shipped damage text.
 */
#include "Core/UI/FlyTexts/UIFlyItem.h"

#include "game/Core/UI/RunUITestScene.h"

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using testing_run_ui::RunUIScene;

struct UIFlyItemTest : testing::Test {
    RunUIScene run;
    engine::scene::Transform* parent = nullptr;

    void SetUp() override { parent = &run.uiMain->GetObject().GetTransform(); }

    // An item made as the fly view makes one: under the canvas, filled by the container.
    UIFlyItem& Make(const UIFlyItemSettings& settings) {
        auto& object = parent->GetObject().CreateChild("Item");
        object.AddComponent<engine::ui::RectTransform>();
        auto& group = object.AddComponent<engine::ui::CanvasGroup>();
        auto& text = object.AddComponent<engine::ui::Text>();
        auto& item = object.AddComponent<UIFlyItem>();
        // Setup receives the text and the group by address, so both components must be on the
        // object before the item is set up.
        item.Setup(settings, &text, &group);
        item.Construct(run.container);
        return item;
    }
    UIFlyItem& MakeShipped(const char* prefab) {
        auto& item = *run.uiMain->Templates().Instantiate(prefab, parent).GetComponent<UIFlyItem>();
        item.Construct(run.container);
        return item;
    }
    static float Alpha(const UIFlyItem& item) { return item.GetObject().GetComponent<engine::ui::CanvasGroup>()->Alpha; }
    [[nodiscard]] glm::vec2 At(const UIFlyItem& item) const {
        return item.GetObject().GetComponent<engine::ui::RectTransform>()->GetPosition();
    }
};

TEST_F(UIFlyItemTest, WithTheDefaultsATextMovesOneUnitOnEachAxisAndFadesOutOverASecond) {
    auto& item = Make({});
    const glm::vec3 start{1, 0, 0};
    item.SetContent(start, "12");
    EXPECT_EQ(item.GetText()->GetText(), "12");
    EXPECT_EQ(item.EndWorldPosition(), start + glm::vec3(1, 1, 1));
    // Eight frames of 0.125 s make exactly one second. At frame 2, t is 0.25, so the text stands a
    // quarter of the way along each axis and its alpha is 0.75.
    for (int frame = 1; frame <= 8; ++frame) {
        run.Step();
        const float t = static_cast<float>(frame) * RunUIScene::Frame;
        EXPECT_LT(glm::length(At(item) - run.ScreenOf(start + glm::vec3(t))), 0.01F) << "frame " << frame;
        EXPECT_FLOAT_EQ(Alpha(item), 1 - t) << "frame " << frame;
    }
    EXPECT_FALSE(item.GetObject().IsPendingDestroy()) << "a second of life is over only at the next frame";
    // The handle is taken before the step because the item reference dangles once the object is
    // destroyed, while a handle can still be asked.
    engine::scene::ObjectHandle handle(&item.GetObject());
    run.Step();
    EXPECT_TRUE(handle.IsDestroyed());
}

TEST_F(UIFlyItemTest, AFadeFromHalfASecondKeepsTheTemplatesAlphaUntilThen) {
    UIFlyItemSettings settings;
    settings.StartChangeAlphaTime = 0.5F;
    auto& item = Make(settings);
    item.GetObject().GetComponent<engine::ui::CanvasGroup>()->Alpha = 0.8F;
    item.SetContent({0, 0, 0});
    // The fade covers only the half second left after 0.5 s. Frames 1 to 3 leave the template's
    // 0.8 alone, frame 4 starts the fade at a full 1, and frame 5 at 0.625 s gives 1 - 0.125 / 0.5
    // = 0.75.
    const float expected[] = {0.8F, 0.8F, 0.8F, 1, 0.75F, 0.5F, 0.25F, 0};
    for (int frame = 1; frame <= 8; ++frame) {
        run.Step();
        EXPECT_FLOAT_EQ(Alpha(item), expected[frame - 1]) << "frame " << frame;
    }
}

TEST_F(UIFlyItemTest, TimeStandsStillWhileTheGameIsPaused) {
    auto& item = Make({});
    item.SetContent({0, 0, 0});
    run.Step();
    engine::core::Time::SetTimeScale(0);
    // Twenty frames would be 2.5 s of unscaled time, well past the item's life. The alpha must
    // still show the single frame played before the pause, 0.875.
    for (int i = 0; i < 20; ++i) run.Step();
    EXPECT_FLOAT_EQ(Alpha(item), 1 - RunUIScene::Frame);
    EXPECT_FALSE(item.GetObject().IsPendingDestroy());
}

TEST_F(UIFlyItemTest, ARandomOffsetDrawsEachAxisInTurnBetweenItsBounds) {
    UIFlyItemSettings settings;
    settings.Randomize = true;
    settings.DeltaPosition = {-1, 1, 0};
    settings.DeltaPositionAlt = {1, 2, 0};
    engine::core::ScriptedRandom draws;
    // One draw for each axis, in the order x, y, z, each inside that axis's bounds. Added to the
    // start {3, 0, 1} they give {3.25, 1.75, 1}.
    draws.PushFloat(0.25F).PushFloat(1.75F).PushFloat(0);
    {
        engine::core::ScopedRandomSource scoped(draws);
        Make(settings).SetContent({3, 0, 1});
    }
    // An empty script shows that all three values were consumed, including the one for z, whose
    // two bounds are equal.
    EXPECT_TRUE(draws.Empty());
    const auto& item = *run.uiMain->GetObject().GetTransform().Find("Item")->GetObject().GetComponent<UIFlyItem>();
    EXPECT_EQ(item.EndWorldPosition(), glm::vec3(3.25F, 1.75F, 1));

    // The shipped damage text drifts sideways within 0.3 and always rises 1.5.
    engine::core::Random::Seed(7);
    // Both extremes start outside the allowed range of -0.3 to 0.3, on the far side, so the first
    // offset replaces them.
    float lowest = 1;
    float highest = -1;
    for (int i = 0; i < 200; ++i) {
        auto& damage = MakeShipped(Core::UI::FlyTexts::DamagePrefabName);
        damage.SetContent({0, 0, 0}, "5");
        // The text starts at the origin, so its end position is the offset itself.
        const glm::vec3 offset = damage.EndWorldPosition();
        ASSERT_GE(offset.x, -0.3F);
        ASSERT_LE(offset.x, 0.3F);
        ASSERT_FLOAT_EQ(offset.y, 1.5F);
        ASSERT_FLOAT_EQ(offset.z, 0);
        lowest = std::min(lowest, offset.x);
        highest = std::max(highest, offset.x);
    }
    // Staying within the bounds is not enough: a constant offset would pass that too. Over 200
    // draws the spread has to come near both ends.
    EXPECT_LT(lowest, -0.2F);
    EXPECT_GT(highest, 0.2F);
}

} // namespace
