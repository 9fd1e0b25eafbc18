/*
 * Checks how a CameraBrain picks the live view among virtual cameras by priority and carries its
 * position and lens over to the real camera, at once or blended over time. Tests pass a time step
 * straight to UpdateBrain, or go through Frame where the process clock and its time scale matter.
 * The brain remembers the live view and the running blend between updates, so the order of the
 * updates within a test matters.
 */
#include "engine/scene/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/VirtualCamera.h"

#include <gtest/gtest.h>

namespace {

using engine::core::Time;
using engine::scene::Camera;
using engine::scene::CameraBrain;
using engine::scene::CameraLens;
using engine::scene::Scene;
using engine::scene::VirtualCamera;

// A main camera with its brain and two views: one at x = 0 with a 5-unit lens, one at x = 10
// with a 9-unit lens.
struct CameraBrainTest : testing::Test {
    // Later members are initialised from earlier ones, so the scene has to come first and the
    // camera object before its components.
    Scene scene{"Test"};
    engine::scene::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();
    VirtualCamera& battle = MakeView("battle", 0, 5);
    VirtualCamera& board = MakeView("board", 10, 9);

    VirtualCamera& MakeView(const char* name, float x, float size) {
        auto& view = scene.CreateObject(name).AddComponent<VirtualCamera>();
        view.GetTransform().SetPosition({x, 0, -10});
        CameraLens lens;
        lens.OrthographicSize = size;
        view.SetLens(lens);
        return view;
    }
    void SetUp() override {
        Time::Reset();
        // With a blend time of 1, the seconds passed equal the fraction of the blend.
        brain.BlendTime = 1;
    }
    void TearDown() override { Time::Reset(); }
    // One frame of the given real length through the process clock, so the time scale applies.
    void Frame(float seconds) {
        Time::BeginFrame(seconds);
        brain.LateUpdate();
    }
    float CameraX() const { return cameraObject.GetTransform().GetPosition().x; }
};

TEST_F(CameraBrainTest, HighestPriorityGoesLiveAndATieKeepsTheLiveOne) {
    struct Step {
        int Battle;
        int Board;
        const VirtualCamera* Live;
    };
    // The rows build on each other: each starts with the view the previous one left live, which is
    // what decides the two ties.
    const Step steps[] = {
        {10, 0, &battle}, // the higher one
        {10, 10, &battle}, // a tie keeps the live battle view
        {0, 10, &board},
        {10, 10, &board}, // and now keeps the board
        {10, 3, &battle},
    };
    for (const Step& step : steps) {
        battle.SetPriority(step.Battle);
        board.SetPriority(step.Board);
        // The step is far shorter than the blend, so this also shows that the live view changes at
        // once while the camera is still on its way.
        brain.UpdateBrain(0.1F);
        EXPECT_EQ(brain.GetLiveCamera(), step.Live) << step.Battle << " vs " << step.Board;
    }
}

TEST_F(CameraBrainTest, FirstViewIsTakenAtOnceWithItsLens) {
    board.SetPriority(1);
    // Even with a blend time of 1 and no time passed, the first view is taken without a blend, as
    // there is no earlier view to come from.
    brain.UpdateBrain(0);
    EXPECT_FLOAT_EQ(CameraX(), 10);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 9);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraBrainTest, InactiveOrDisabledViewsNeverGoLive) {
    board.SetPriority(5);
    board.GetObject().SetActive(false);
    brain.UpdateBrain(0);
    EXPECT_EQ(brain.GetLiveCamera(), &battle);
    board.GetObject().SetActive(true);
    board.SetEnabled(false);
    brain.UpdateBrain(0);
    EXPECT_EQ(brain.GetLiveCamera(), &battle);
    battle.SetEnabled(false);
    brain.UpdateBrain(0);
    EXPECT_EQ(brain.GetLiveCamera(), nullptr);
}

TEST_F(CameraBrainTest, SwitchBlendsPoseAndLensOverTheBlendTimeOfScaledTime) {
    battle.SetPriority(10);
    Frame(0.1F);
    ASSERT_FLOAT_EQ(CameraX(), 0);
    board.SetPriority(20);
    Frame(0.1F); // the switch frame starts the blend where the camera stands
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_FLOAT_EQ(CameraX(), 0);
    Frame(0.25F);
    Frame(0.25F);
    // Half a second has counted, not the 0.1 of the switch frame. The easing is at one half there,
    // so x is 5 and the lens, going from 5 to 9, is 7.
    EXPECT_NEAR(CameraX(), 5, 1e-4F) << "halfway along an eased blend";
    EXPECT_NEAR(camera.GetOrthographicSize(), 7, 1e-4F);
    // Half speed: a real half second moves the blend on by a quarter.
    Time::SetTimeScale(0.5F);
    Frame(0.25F);
    Frame(0.25F);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_GT(CameraX(), 5);
    EXPECT_LT(CameraX(), 10);
    // Paused: nothing moves.
    Time::SetTimeScale(0);
    const float pausedX = CameraX();
    Frame(0.3F);
    EXPECT_FLOAT_EQ(CameraX(), pausedX);
    Time::SetTimeScale(1);
    // At half speed the two frames added 0.25 and the pause nothing, so this last 0.25 completes
    // 0.5 + 0.25 + 0.25 = 1.
    Frame(0.25F);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FLOAT_EQ(CameraX(), 10);
    EXPECT_FLOAT_EQ(camera.GetOrthographicSize(), 9);
}

TEST_F(CameraBrainTest, LiveViewIsFollowedOnceTheBlendEnds) {
    brain.BlendTime = 0;
    board.SetPriority(1);
    brain.UpdateBrain(0);
    // The view moves while already live, so the brain must read its pose on each update, not only
    // at the switch.
    board.GetTransform().SetPosition({12, 1, -10});
    brain.UpdateBrain(0.1F);
    EXPECT_FLOAT_EQ(CameraX(), 12);
    EXPECT_FLOAT_EQ(cameraObject.GetTransform().GetPosition().y, 1);
}

TEST_F(CameraBrainTest, SwitchBackMidBlendStartsFromWhereTheCameraIs) {
    battle.SetPriority(10);
    brain.UpdateBrain(0);
    board.SetPriority(20);
    brain.UpdateBrain(0);
    brain.UpdateBrain(0.5F);
    const float midX = CameraX();
    board.SetPriority(0);
    // The change back starts a new blend from the camera's present place, so with no time passed x
    // stays the same.
    brain.UpdateBrain(0);
    EXPECT_FLOAT_EQ(CameraX(), midX) << "no jump on a change of mind";
    // A full second ends the new blend, which puts the camera exactly on the battle view.
    brain.UpdateBrain(1);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

} // namespace
