/*
 * Tests the health bar view on its own, without the entity systems. UpdateValues sets the health
 * fill, the shield fill and the number at once, while the damage band stays at the previous total
 * and shrinks in Update, by scaled game time, until it reaches the new one. Initialize has to come
 * first, as it gives a full bar to start from. The tests advance the clock and call Update by
 * hand.
 */
#include "Core/UI/HealthBars/UIHealthBar.h"

#include "Core/UI/HealthBars/HealthBarTemplates.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace Core::UI::HealthBars;

struct UIHealthBarTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    engine::scene::TemplateRegistry templates{&scenes};
    UIHealthBar* bar = nullptr;

    void SetUp() override {
        scenes.SetActiveScene(scene);
        // The clock and its scale are global, so they are reset before and after each test.
        // Otherwise the pause test could change the timing of the others.
        engine::core::Time::Reset();
        RegisterHealthBarTemplates(templates);
        bar = templates.Instantiate(EnemyHealthBarTemplate, scene).GetComponent<UIHealthBar>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { engine::core::Time::Reset(); }

    [[nodiscard]] float FillOf(const char* part) const {
        for (const auto& child : bar->GetObject().GetChildren()) {
            if (child->GetName() == part) return child->GetComponent<engine::ui::Image>()->FillAmount;
        }
        // A missing part fails the test by name, and -1 is a value no real fill has.
        ADD_FAILURE() << "no " << part;
        return -1;
    }
    [[nodiscard]] std::string Text() const {
        // Relies on the number being the last child of the template.
        return bar->GetObject().GetChildren().back()->GetComponent<engine::ui::Text>()->GetText();
    }
    // Frames of dt seconds of game time, the band's drain in each.
    void Play(float seconds, float dt = 0.01F) {
        // The half-frame margin keeps rounding in the running sum from adding or losing a frame:
        // 0.17 s at 0.01 s gives 17 frames.
        for (float t = 0; t < seconds - dt * 0.5F; t += dt) {
            engine::core::Time::BeginFrame(dt);
            bar->Update();
        }
    }
};

TEST_F(UIHealthBarTest, ShowsHitPointsShieldAndNumber) {
    struct Case {
        float current, max, shield;
        float health, shieldFill;
        const char* text;
    };
    // The shield is stacked on the hit points: 40 + 30 of 100 fills 0.7, and 100 + 50 is capped at
    // 1.
    const Case cases[] = {
        {100, 100, 50, 1, 1, "100"},     // the shield on a full bar is capped
        {40, 100, 30, 0.4F, 0.7F, "40"},
        {2.5F, 10, 0, 0.25F, 0.25F, "2"}, // halves go to the even neighbour
        {3.5F, 10, 0, 0.35F, 0.35F, "4"},
        {-5, 100, 0, 0, 0, "0"},          // below 0 reads 0
        {150, 100, 0, 1, 1, "100"},       // above the maximum reads the maximum
        {30, 0, 10, 0, 0, "0"},           // no maximum: empty, never NaN
    };
    for (const auto& c : cases) {
        // Starts each case from a full bar, so nothing carries over from the case before.
        bar->Initialize(100);
        bar->UpdateValues(c.current, c.max, c.shield);
        const std::string label = std::to_string(c.current) + "/" + std::to_string(c.max);
        EXPECT_FLOAT_EQ(FillOf("HealthFill"), c.health) << label;
        EXPECT_FLOAT_EQ(FillOf("ShieldFill"), c.shieldFill) << label;
        EXPECT_FALSE(std::isnan(FillOf("DamageEffect"))) << label;
        EXPECT_EQ(Text(), c.text) << label;
    }
}

TEST_F(UIHealthBarTest, AHitLeavesABandThatDrainsToTheNewTotalInItsTime) {
    bar->Initialize(100);
    EXPECT_TRUE(bar->WasInit);
    bar->UpdateValues(40, 100, 0);
    EXPECT_FLOAT_EQ(FillOf("DamageEffect"), 1);
    // A full bar drains in 0.3 s, so 0.6 of it in 0.18 s.
    Play(0.17F);
    // After 0.17 s the band has lost 0.17 / 0.3, about 0.57, and stands near 0.43, still visible
    // beyond the fill.
    EXPECT_GT(FillOf("DamageEffect"), 0.4F + 0.01F);
    Play(0.02F);
    EXPECT_LE(FillOf("DamageEffect"), 0.4F);
    const float rested = FillOf("DamageEffect");
    Play(0.2F);
    EXPECT_FLOAT_EQ(FillOf("DamageEffect"), rested) << "the band stops once behind the fill";

    // A shield absorbing the next hit: the band starts from hit points plus shield.
    bar->UpdateValues(40, 100, 20);
    // Before this hit the total was (40 + 20) / 100 = 0.6, and the band begins there although the
    // hit points did not change.
    bar->UpdateValues(40, 100, 0);
    EXPECT_FLOAT_EQ(FillOf("DamageEffect"), 0.6F);
}

TEST_F(UIHealthBarTest, AHealLeavesTheBandHiddenBelowTheFill) {
    bar->Initialize(100);
    bar->UpdateValues(40, 100, 0);
    Play(0.3F);
    bar->UpdateValues(60, 100, 0);
    // The band takes the total from before the heal, 0.4, which lies under the new fill of 0.6.
    // There is nothing to drain, so it stays there.
    EXPECT_FLOAT_EQ(FillOf("DamageEffect"), 0.4F);
    EXPECT_FLOAT_EQ(FillOf("HealthFill"), 0.6F);
    Play(0.3F);
    EXPECT_FLOAT_EQ(FillOf("DamageEffect"), 0.4F);
}

TEST_F(UIHealthBarTest, TheBandStandsStillWhileTheGameIsPaused) {
    bar->Initialize(100);
    bar->UpdateValues(40, 100, 0);
    engine::core::Time::SetTimeScale(0);
    Play(1);
    EXPECT_FLOAT_EQ(FillOf("DamageEffect"), 1);
    engine::core::Time::SetTimeScale(2);
    // At double speed 0.09 s counts as 0.18 s of game time, just enough to drain 0.6. The
    // tolerance absorbs the rounding of the nine steps.
    Play(0.09F);
    EXPECT_LE(FillOf("DamageEffect"), 0.4F + 1e-5F) << "twice the speed, half the time";
}

} // namespace
