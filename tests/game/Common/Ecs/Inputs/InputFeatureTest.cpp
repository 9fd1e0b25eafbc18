/*
 * Plays touch scripts through the input feature and checks the record and raycasts that each pass
 * leaves behind. A script step reports an event to the input device, runs one pass and compares
 * the result, so state carried between passes, such as the length of a press, is tested along the
 * way. The separate raycast tests place colliders on the ray through the screen's centre and check
 * which one is found, what is reported for it and how the hit buffer is kept.
 */
#include "Common/Ecs/Inputs/InputFeature.h"

#include "game/Common/Ecs/Inputs/InputSceneHarness.h"
#include "Common/Ecs/Inputs/InputComponents.h"

#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Common::Ecs::Inputs::BeginTouchRaycastData;
using Common::Ecs::Inputs::CustomTouchPhase;
using Common::Ecs::Inputs::HoldRaycastData;
using Common::Ecs::Inputs::JustClickRaycastData;
using Common::Ecs::Inputs::LockInput;

// Passes of 1/8 s: exact in binary, so 0.25 s is still a click and 0.375 s is not.
constexpr float Dt = 0.125F;
// Passes of 1/16 s, so a press stays short enough for a click over several passes.
constexpr float ShortDt = 0.0625F;
// The screen's centre, over the target box.
constexpr glm::vec2 Centre{360, 640};

// Actions with Second use finger 1 and the other touch actions finger 0; pop-up and lock actions
// change the surroundings instead of a touch.
enum class Act { Wait, Down, Move, Up, SecondDown, SecondUp, PopupOn, PopupOff, LockOn, LockOff };

// The action before a pass, and the input entity's state after it.
struct Step {
    Act Action;
    glm::vec2 Offset{0.0F}; // from the centre, in pixels
    CustomTouchPhase Phase;
    bool Begin;     // BeginTouchPosition set
    bool Hold;      // HoldPosition set
    bool ClickPos;  // JustClickPosition set
    bool IsClick;   // IsJustClick
    int BeginHits;  // entities under the begin ray
    int HoldHits;   // entities under the hold ray
    int ClickHits;  // entities under the click ray
};

// The step length is part of a script because click and hold depend on time as well as movement;
// the same steps with another length can end differently.
struct Script {
    const char* Name;
    float Dt;
    std::vector<Step> Steps;
};

// Names the script in failure messages.
void PrintTo(const Script& script, std::ostream* out) { *out << script.Name; }

using P = CustomTouchPhase;

// A function-local static is built on first use, so the list is ready whenever the test
// registration asks for it.
const std::vector<Script>& Scripts() {
    static const std::vector<Script> scripts{
        {"a short still press is a click for one pass", Dt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Up, {}, P::Ended, false, true, true, true, 0, 0, 1},
          {Act::Wait, {}, P::None, false, false, false, false, 0, 0, 0}}},
        {"a small slide within the click threshold is still a click", Dt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Up, {5, 5}, P::Ended, false, true, true, true, 0, 0, 1}}},
        {"a press held past the click time becomes hold raycasts up to the lift", Dt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Wait, {}, P::InProcess, false, true, true, false, 0, 0, 0},
          {Act::Wait, {}, P::InProcess, false, true, false, false, 0, 1, 0},
          {Act::Wait, {}, P::InProcess, false, true, false, false, 0, 1, 0},
          {Act::Up, {}, P::Ended, false, true, false, false, 0, 1, 0},
          {Act::Wait, {}, P::None, false, false, false, false, 0, 0, 0}}},
        {"a move beyond the thresholds is neither a hold nor a click", ShortDt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Move, {30, 0}, P::InProcess, false, false, true, false, 0, 0, 0},
          {Act::Up, {30, 0}, P::Ended, false, false, true, false, 0, 0, 0}}},
        {"a hold that moves away stays gone when the finger comes back", Dt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Move, {0, 40}, P::InProcess, false, false, true, false, 0, 0, 0},
          {Act::Move, {}, P::InProcess, false, false, false, false, 0, 0, 0},
          {Act::Wait, {}, P::InProcess, false, false, false, false, 0, 0, 0}}},
        {"an open pop-up blanks the click and every raycast", Dt,
         {{Act::PopupOn, {}, P::None, false, false, false, false, 0, 0, 0},
          {Act::Down, {}, P::Began, true, true, false, false, 0, 0, 0},
          {Act::Up, {}, P::Ended, false, true, false, false, 0, 0, 0},
          {Act::PopupOff, {}, P::None, false, false, false, false, 0, 0, 0}}},
        {"a lock token blanks the record while it is held", Dt,
         {{Act::LockOn, {}, P::None, false, false, false, false, 0, 0, 0},
          {Act::Down, {}, P::None, false, false, false, false, 0, 0, 0},
          {Act::LockOff, {}, P::InProcess, false, false, false, false, 0, 0, 0},
          {Act::Up, {}, P::Ended, false, false, false, false, 0, 0, 0}}},
        {"a click does not repeat while a second finger stays down", ShortDt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::SecondDown, {}, P::InProcess, false, true, true, false, 0, 0, 0},
          {Act::Up, {}, P::Ended, false, true, true, true, 0, 0, 1},
          {Act::Wait, {}, P::InProcess, false, true, true, false, 0, 0, 0},
          {Act::Wait, {}, P::InProcess, false, true, false, false, 0, 1, 0},
          {Act::SecondUp, {}, P::Ended, false, true, false, false, 0, 1, 0}}},
        {"a touch that begins right after a click starts a press of its own", ShortDt,
         {{Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Wait, {}, P::InProcess, false, true, true, false, 0, 0, 0},
          {Act::Up, {}, P::Ended, false, true, true, true, 0, 0, 1},
          {Act::Down, {}, P::Began, true, true, true, false, 1, 0, 0},
          {Act::Wait, {}, P::InProcess, false, true, true, false, 0, 0, 0},
          {Act::Up, {}, P::Ended, false, true, true, true, 0, 0, 1}}},
    };
    return scripts;
}

class InputFeatureScriptTest : public testing::TestWithParam<Script> {};

TEST_P(InputFeatureScriptTest, EachPassLeavesTheExpectedRecord) {
    // A new scene for each script, so that no press, lock or pop-up state leaks from one script
    // into the next.
    testing_input::InputSceneHarness scene;
    const auto& target = scene.AddTarget("Target", {0, 0, 10});
    const auto targetEntity = Common::Ecs::EcsFactory::GetPackedEntity(
        target.GetComponent<Common::Ecs::Physics::CollisionCollector>()->EcsEntity(), *scene.h.world);
    // The provider's list holds this object's address, so it is created outside the loop and lives
    // through all steps of the script.
    const LockInput lock;
    int index = 0;
    for (const Step& step : GetParam().Steps) {
        const glm::vec2 at = Centre + step.Offset;
        switch (step.Action) {
        case Act::Wait: break;
        case Act::Down: scene.input.ReportTouchDown(0, at); break;
        case Act::Move: scene.input.ReportTouchMove(0, at); break;
        case Act::Up: scene.input.ReportTouchUp(0, at); break;
        case Act::SecondDown: scene.input.ReportTouchDown(1, at); break;
        case Act::SecondUp: scene.input.ReportTouchUp(1, at); break;
        case Act::PopupOn: scene.SetPopupOpen(true); break;
        case Act::PopupOff: scene.SetPopupOpen(false); break;
        case Act::LockOn: scene.Provider().InputLocks().push_back(&lock); break;
        case Act::LockOff: scene.Provider().InputLocks().clear(); break;
        }
        // The event is reported before the pass, so the record read below already includes it.
        scene.Pass(GetParam().Dt);
        const auto& record = scene.Record();
        SCOPED_TRACE("pass " + std::to_string(index++));
        EXPECT_EQ(record.TouchPhase, step.Phase);
        EXPECT_EQ(record.BeginTouchPosition.has_value(), step.Begin);
        EXPECT_EQ(record.HoldPosition.has_value(), step.Hold);
        EXPECT_EQ(record.JustClickPosition.has_value(), step.ClickPos);
        EXPECT_EQ(record.IsJustClick, step.IsClick);
        const auto& begin = scene.Data<BeginTouchRaycastData>();
        const auto& hold = scene.Data<HoldRaycastData>();
        const auto& click = scene.Data<JustClickRaycastData>();
        EXPECT_EQ(static_cast<int>(begin.EntityDatas.size()), step.BeginHits);
        EXPECT_EQ(static_cast<int>(hold.EntityDatas.size()), step.HoldHits);
        EXPECT_EQ(static_cast<int>(click.EntityDatas.size()), step.ClickHits);
        for (const auto* data : {&begin.EntityDatas, &hold.EntityDatas, &click.EntityDatas}) {
            // The counts alone would accept a wrong entity; whatever a ray found must be the
            // target. An empty list passes because its size was checked above.
            EXPECT_TRUE(data->empty() || Common::Ecs::Physics::ProxyPhysics::HasEntity(*data, targetEntity));
        }
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so spaces and hyphens are
// dropped. Script names must therefore still differ once they are reduced to letters and digits.
INSTANTIATE_TEST_SUITE_P(TouchScripts, InputFeatureScriptTest, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<Script>& info) {
                             std::string name;
                             for (const char* c = info.param.Name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

// One press at the centre in one pass; returns the begin raycast.
const BeginTouchRaycastData& PressCentre(testing_input::InputSceneHarness& scene) {
    scene.input.ReportTouchDown(0, Centre);
    scene.Pass(Dt);
    return scene.Data<BeginTouchRaycastData>();
}

TEST(InputFeatureRaycast, HitsTheNearestColliderOnTheInteractLayersOnly) {
    testing_input::InputSceneHarness scene;
    // The far target is added first, so picking the first collider created instead of the nearest
    // would fail.
    scene.AddTarget("Far", {0, 0, 20});
    auto& near = scene.AddTarget("Near", {0, 0, 10});
    // In front of both, but skipped: a trigger and an object on "Ignore Raycast".
    auto& trigger = scene.AddTarget("Trigger", {0, 0, 5});
    trigger.GetComponent<engine::physics::BoxCollider>()->SetTrigger(true);
    auto& hidden = scene.AddTarget("Hidden", {0, 0, 4});
    hidden.SetLayer(engine::physics::Physics::IgnoreRaycastLayer);

    const auto& data = PressCentre(scene);
    ASSERT_EQ(data.HitsCount, 1); // one hit at most, as the settings say
    ASSERT_EQ(data.EntityDatas.size(), 1U);
    EXPECT_EQ(data.EntityDatas[0].RaycastHit.Collider.Get(), near.GetComponent<engine::physics::BoxCollider>());
    // Measured from the near plane, where the ray starts.
    EXPECT_NEAR(data.EntityDatas[0].RaycastHit.Distance, 9.0F - scene.camera->GetNearClip(), 1e-3F);
    EXPECT_EQ(data.EntityDatas[0].Entity->Entity.Id,
              near.GetComponent<Common::Ecs::Physics::CollisionCollector>()->EcsEntity());
}

// The hit count and the entity list can differ: a collider without a CollisionCollector raises the
// first but adds nothing to the second. Code must not use HitsCount to index EntityDatas.
TEST(InputFeatureRaycast, AHitWithoutACollectorCountsButNamesNoEntity) {
    testing_input::InputSceneHarness scene;
    auto& bare = scene.h.scene.CreateObject("Bare");
    bare.GetTransform().SetPosition({0, 0, 10});
    bare.AddComponent<engine::physics::SphereCollider>().SetRadius(1.0F);

    const auto& data = PressCentre(scene);
    EXPECT_TRUE(data.WasHit());
    EXPECT_TRUE(data.EntityDatas.empty());
}

TEST(InputFeatureRaycast, TheHitBufferIsMadeOnceAndReused) {
    testing_input::InputSceneHarness scene;
    scene.AddTarget("Target", {0, 0, 10});
    const auto* buffer = PressCentre(scene).RaycastHits.data();
    scene.input.ReportTouchUp(0, Centre);
    scene.Pass(Dt);
    // The lift took the pass before; this one runs with no touch at all, so the buffer must also
    // survive an idle pass.
    scene.Pass(Dt);
    EXPECT_EQ(scene.Data<BeginTouchRaycastData>().RaycastHits.data(), buffer);
    // The buffer stays in place after the press, so HitsCount, not the buffer itself, tells how
    // many entries are valid.
    EXPECT_EQ(scene.Data<BeginTouchRaycastData>().HitsCount, 0);
}

} // namespace
