/*
 * Checks the tutorial hand on its own, without the tutorial sequence: a tween carries it from the
 * second figure slot to the board, over and over, while it is asked to show. The service may be
 * asked before the run window exists, and a later tick finds the window and begins. Positions are
 * compared on the screen, where the world points of slot and board are projected by the scene's
 * camera.
 */
#include "Core/Tutorials/PlaceFigureTutorialService.h"

#include "game/Core/UI/RunUITestScene.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using Core::Tutorials::PlaceFigureTutorialService;
using testing_run_ui::RunUIScene;

// Only refers to the scene and the hand object, so both must outlive it.
struct Hand {
    RunUIScene& Run;
    const engine::scene::SceneObject& Object;
    [[nodiscard]] bool Shown() const { return Object.IsActiveInHierarchy(); }
    // Half a screen unit of tolerance takes up the rounding of tween and projection.
    [[nodiscard]] bool At(const glm::vec3& world) const {
        return glm::length(Object.GetComponent<engine::ui::RectTransform>()->GetPosition() - Run.ScreenOf(world)) < 0.5F;
    }
};

TEST(PlaceFigureTutorialService, TheHandShownBeforeTheWindowOpensLoopsFromTheSecondSlotToTheBoard) {
    RunUIScene run;
    PlaceFigureTutorialService service(run.Service(), run.container.Resolve<Common::Ecs::Shared::SharedDataProvider>(),
                                       run.tweens);
    run.Ticks = [&service] { service.Tick(); };
    service.SetIsShow(true);
    run.Step();
    EXPECT_FALSE(service.WasInit());

    auto& window = run.OpenRunWindow();
    const Hand hand{run, window.Hand->GetObject()};
    EXPECT_FALSE(hand.Shown()) << "the hand is built hidden";
    // Ticks the service alone, so no tween time passes and the hand can be caught exactly at its
    // start.
    service.Tick();
    ASSERT_TRUE(service.WasInit());
    EXPECT_TRUE(hand.Shown());
    EXPECT_TRUE(hand.At(RunUIScene::SlotPoint(1)));
    // Twelve steps of 0.125 s make the 1.5 s of one pass.
    for (int i = 0; i < 12; ++i) run.Step();
    EXPECT_TRUE(hand.At(RunUIScene::FieldPoint)) << "1.5 s to the board";
    // The view moves during the pass: the next pass starts from where the slot now shows.
    run.camera->GetTransform().SetPosition({1, 0, -10});
    for (int i = 0; i < 12; ++i) run.Step();
    EXPECT_TRUE(hand.At(RunUIScene::SlotPoint(1)));
    run.Step();
    EXPECT_FALSE(hand.At(RunUIScene::SlotPoint(1))) << "the next pass is under way";

    service.SetIsShow(false);
    EXPECT_FALSE(hand.Shown());
    // A copy taken after hiding, to show that the tween no longer moves the unseen hand.
    const glm::vec2 stopped = hand.Object.GetComponent<engine::ui::RectTransform>()->GetPosition();
    for (int i = 0; i < 8; ++i) run.Step();
    EXPECT_EQ(hand.Object.GetComponent<engine::ui::RectTransform>()->GetPosition(), stopped);
}

TEST(PlaceFigureTutorialService, WithoutASecondFigureSlotTheHandStaysHiddenAndTheErrorIsLogged) {
    // The slots count from 0, so the second is index 1 and needs at least two of them.
    for (const int slots : {0, 1}) {
        engine::core::RecordingLog log;
        RunUIScene run(slots);
        PlaceFigureTutorialService service(run.Service(),
                                           run.container.Resolve<Common::Ecs::Shared::SharedDataProvider>(), run.tweens);
        // The error is already there once the service is built, before a window opens or a tick
        // runs.
        EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "second figure slot")) << slots << " slots";
        auto& window = run.OpenRunWindow();
        run.Ticks = [&service] { service.Tick(); };
        service.SetIsShow(true);
        for (int i = 0; i < 4; ++i) run.Step();
        EXPECT_TRUE(service.WasInit());
        EXPECT_FALSE(window.Hand->GetObject().IsActiveInHierarchy()) << slots << " slots";
    }
}

} // namespace
