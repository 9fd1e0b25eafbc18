/*
 * Follows a shake from its request to its end: a request is an entity in the run's world, a
 * harness pass lets the system consume it and start the shake component, and the tween manager
 * then moves the object. Passes and tween time are advanced separately, so a test can look at the
 * state between the two. The cases cover the strength table, the timing of a heavy shake,
 * restarts, two requests at once, a destroyed target and the keyboard shortcut.
 */
#include "Core/Shakes/ShakeEffectSystem.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Shakes/ShakeEffect.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Core::Shakes::ShakeEffect;
using Core::Shakes::ShakeEffectRequests;
using Core::Shakes::ShakeIntensityType;

// A battlefield root with its shake component registered in the run's world, and the shake system.
struct ShakeEffectSystemTest : testing::Test {
    testing_view::EcsSceneHarness h;
    engine::input::Input input;
    engine::tween::TweenManager tweens;
    // Created inside the harness's scene, so the harness has to be declared before it.
    engine::scene::SceneObject& root = h.scene.CreateObject("Battlefield");
    ShakeEffect* effect = nullptr;

    void SetUp() override {
        h.container.BindInstance(input);
        h.AddSystem<Core::Shakes::ShakeEffectSystem>();
        // The rest pose is away from the origin, so a shake that settled at zero instead of at its
        // start would be noticed.
        root.GetTransform().SetPosition({2, 3, 0});
        effect = &root.AddComponent<ShakeEffect>(tweens);
        Common::Ecs::EcsFactory::RegisterInEcs(root, *h.world);
    }
    // Moves only the tweens on; no system runs and no request is served here.
    void Tweens(float seconds) { tweens.Tick(seconds, seconds); }
    [[nodiscard]] glm::vec3 Position() const { return root.GetTransform().GetPosition(); }
    [[nodiscard]] float ScaleX() const { return root.GetTransform().GetLocalScale().x; }
    [[nodiscard]] int Requests() const {
        return h.world->Filter<Core::Shakes::ShakeRequest>().End().GetEntitiesCount();
    }
};

// Numbers outside the named intensities still shake, with 0.5, whether above or below the range;
// Unknown alone gives no strength at all.
TEST(ShakeStrength, OfEachIntensity) {
    struct Case {
        ShakeIntensityType Intensity;
        float Strength; // < 0: no shake
    };
    const Case cases[] = {
        {ShakeIntensityType::Unknown, -1},
        {ShakeIntensityType::Light, 0.15F},
        {ShakeIntensityType::Medium, 0.3F},
        {ShakeIntensityType::Heavy, 0.6F},
        {static_cast<ShakeIntensityType>(7), 0.5F},
        {static_cast<ShakeIntensityType>(-2), 0.5F},
    };
    for (const Case& c : cases) {
        const auto strength = Core::Shakes::ShakeStrengthOf(c.Intensity);
        if (c.Strength < 0) {
            EXPECT_FALSE(strength.has_value());
        } else {
            ASSERT_TRUE(strength.has_value()) << static_cast<int>(c.Intensity);
            EXPECT_FLOAT_EQ(*strength, c.Strength);
        }
    }
}

// A heavy shake has strength 0.6, keeps within 0.3 of rest on x and y, leaves z alone and swells
// to 1.12. The ticks add up to 0.12, 0.125, 0.245, 0.295 and 0.315 s, so the last two checks stand
// on either side of the 0.3 s length.
TEST_F(ShakeEffectSystemTest, HeavyShakesForItsLengthAndSwellsThenSettlesAtRest) {
    ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Heavy, *h.world);
    h.Pass();
    EXPECT_EQ(Requests(), 0);
    ASSERT_TRUE(effect->IsShaking());
    float largest = 0;
    for (int step = 0; step < 12; ++step) {
        Tweens(0.01F);
        // Keeps the largest offset seen on either axis, because a single sample may happen to lie
        // near rest while the object shakes.
        largest = std::max({largest, std::abs(Position().x - 2), std::abs(Position().y - 3)});
        EXPECT_LE(std::abs(Position().x - 2), 0.3F + 1e-4F);
        EXPECT_LE(std::abs(Position().y - 3), 0.3F + 1e-4F);
        EXPECT_FLOAT_EQ(Position().z, 0);
    }
    EXPECT_GT(largest, 0) << "the object did move";
    Tweens(0.005F); // past the sum of the small steps' rounding
    EXPECT_NEAR(ScaleX(), 1.12F, 1e-4F) << "swollen after 0.12 s";
    Tweens(0.12F);
    EXPECT_NEAR(ScaleX(), 1, 1e-4F) << "back after another 0.12 s";
    Tweens(0.05F);
    EXPECT_TRUE(effect->IsShaking()) << "the position shake lasts 0.3 s";
    Tweens(0.02F);
    EXPECT_FALSE(effect->IsShaking());
    EXPECT_EQ(Position(), glm::vec3(2, 3, 0));
}

TEST_F(ShakeEffectSystemTest, UnknownIsRemovedWithoutAShake) {
    ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Unknown, *h.world);
    h.Pass();
    EXPECT_EQ(Requests(), 0);
    EXPECT_FALSE(effect->IsShaking());
}

TEST_F(ShakeEffectSystemTest, ANewShakeRestartsFromRestAndNeverDrifts) {
    ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Medium, *h.world);
    h.Pass();
    Tweens(0.05F);
    ASSERT_NE(ScaleX(), 1);
    // The object is also moved away by something else before the next shake.
    root.GetTransform().SetPosition({9, 9, 0});
    // Called on the component directly, without a request. The foreign position (9, 9) is dropped:
    // were it taken as the new rest pose, each interrupted shake could leave the object somewhere
    // else.
    effect->Shake(0.6F);
    EXPECT_EQ(Position(), glm::vec3(2, 3, 0)) << "back to the rest pose of the first shake";
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    Tweens(1);
    Tweens(1);
    EXPECT_EQ(Position(), glm::vec3(2, 3, 0));
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

// The requests are served in the order they were made, so the heavy one comes last and its swell
// of 1.12 is what remains at 0.125 s.
TEST_F(ShakeEffectSystemTest, TwoRequestsInOnePassBothServedTheSecondRestarting) {
    ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Light, *h.world);
    ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Heavy, *h.world);
    h.Pass();
    EXPECT_EQ(Requests(), 0);
    Tweens(0.125F);
    EXPECT_NEAR(ScaleX(), 1.12F, 1e-4F) << "the heavy swell, not the light one";
}

TEST_F(ShakeEffectSystemTest, AShakeComponentGoneWithItsObjectIsSkipped) {
    root.Destroy();
    h.Pass();
    ShakeEffectRequests::ShakeRequest(ShakeIntensityType::Heavy, *h.world);
    h.Pass();
    EXPECT_EQ(Requests(), 0);
    // No tween was started for the missing object, and the request was still used up.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// One pass is enough for both halves: the key press becomes a request and that request is served,
// which is why none is left over.
TEST_F(ShakeEffectSystemTest, KeyboardShortcutsAskForShakesInTheSamePass) {
    input.ReportKeyDown(engine::input::Key::LeftAlt);
    input.BeginFrame();
    h.Pass();
    EXPECT_TRUE(effect->IsShaking());
    EXPECT_EQ(Requests(), 0);
}

} // namespace
