// The place-figure tutorial end to end on fixture figures: the trigger, the two steps of the
// shipped sequence run by the tutorial service, and the hand they show and hide.
#include "Core/Tutorials/FirstPlaceFigureToFieldTutorialService.h"

#include "Core/Tutorials/PlaceFigureTutorialService.h"
#include "game/Common/Analytics/AnalyticsTestApp.h"
#include "game/Common/Tutorials/TutorialTestSteps.h"
#include "game/Core/UI/RunUITestScene.h"

#include "Common/Tutorials/TutorialService.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using Core::Tutorials::FirstPlaceFigureToFieldTutorialService;
using Core::Tutorials::PlaceFigureTutorialService;
using namespace Core::Quadrels;
using testing_run_ui::RunUIScene;

// Reads the settings the game ships, so the tests run the real sequence of steps and not a copy
// that could fall behind. A file that cannot be opened gives an empty string.
std::string ShippedTutorialSettings() {
    std::ifstream in(std::string(TB_RESOURCES_DIR) + "/TutorialSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Maps each setting to the asset it is loaded from. The "TutorialSettings" path is the one under
// which the fixture supplies the shipped text.
constexpr const char* Settings = R"({"AnalyticsSettings": "AnalyticsSettings", "EnergyConfig": "EnergyConfig",
    "LevelsConfig": "Levels/Levels", "TutorialSettings": "TutorialSettings"})";

// The app comes before the run scene, so it is destroyed after it: the scene's container is bound
// to the app's assets, state and analytics.
struct FirstPlaceFigureToFieldTutorialTest : testing::Test {
    AnalyticsTesting::AnalyticsTestApp app{false, Settings, {{"TutorialSettings", ShippedTutorialSettings()}}};
    RunUIScene run;
    testing_tutorials::FakeConditionService conditions;
    FirstPlaceFigureToFieldTutorialService* trigger = nullptr;
    Common::Tutorials::TutorialService* tutorials = nullptr;
    PlaceFigureTutorialService* hand = nullptr;
    // The entity tagged last as a figure, kept so that a test can start and stop its dragging; 0
    // until there is one.
    engine::ecs::Entity figure = 0;

    void SetUp() override {
        auto& c = run.container;
        c.BindInstance<Infrastructure::AssetProvider>(*app.Assets);
        c.BindInstance<Common::Save::GameStateProvider>(app.State);
        c.BindInstance<Common::Analytics::ProxyAnalyticsService>(*app.Proxy);
        c.BindInstanceInterfaces<Core::Conditions::IConditionService>(conditions);
        c.Bind<PlaceFigureTutorialService>();
        c.Bind<Common::Tutorials::TutorialService>();
        c.Bind<FirstPlaceFigureToFieldTutorialService>();
        hand = &c.Resolve<PlaceFigureTutorialService>();
        tutorials = &c.Resolve<Common::Tutorials::TutorialService>();
        trigger = &c.Resolve<FirstPlaceFigureToFieldTutorialService>();
        // The trigger ticks before the tutorial service, so a tutorial it starts already runs its
        // first step in the same frame. The hand ticks ahead of both and has found its window by
        // the time the tutorial asks to show it. The hand test relies on this when it checks after
        // a single step.
        run.Ticks = [this] {
            hand->Tick();
            trigger->Tick();
            tutorials->Tick();
        };
    }
    // Puts the board phase on an entity of its own, while the figure carries both of its
    // components on one entity.
    engine::ecs::Entity Tagged(bool board, bool withFigure) {
        auto& world = *run.world;
        if (board) world.GetPool<Core::CoreStateMachines::QuadrelState>().Add(world.NewEntity());
        if (withFigure) {
            figure = world.NewEntity();
            world.GetPool<Quadrel>().Add(figure);
            world.GetPool<Figure>().Add(figure);
        }
        return figure;
    }
    // Stands in for dragging: the component is present while the figure is held. It needs a tagged
    // figure and is called with true and false in turn.
    void SetMoving(bool moving) {
        auto& pool = run.world->GetPool<IsMoving>();
        if (moving) pool.Add(figure);
        else pool.Del(figure);
    }
    [[nodiscard]] bool Completed() const {
        return app.Save().TutorialState.FirstPlaceFigureToFieldTutorialCompleted;
    }
};

TEST_F(FirstPlaceFigureToFieldTutorialTest, StartsOnlyOnABoardWithAFigureAndNeverOnceCompleted) {
    struct Case {
        const char* What;
        bool Board;
        bool Figure;
        bool Completed;
        bool Starts;
    };
    const Case cases[] = {
        {"figure outside the board", false, true, false, false},
        {"board without a figure", true, false, false, false},
        {"already completed", true, true, true, false},
        {"first board with a figure", true, true, false, true},
    };
    // Each case gets its own world, provider and services, so a tutorial started in one cannot
    // count in the next. Only the saved state is shared, which is why the completed flag is set
    // anew every time.
    for (const auto& c : cases) {
        auto shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
        shared->World = std::make_unique<engine::ecs::World>();
        auto& world = *shared->World;
        if (c.Board) world.GetPool<Core::CoreStateMachines::QuadrelState>().Add(world.NewEntity());
        // The bare figure component is enough for the trigger; the last case starts without the
        // other one.
        if (c.Figure) world.GetPool<Figure>().Add(world.NewEntity());
        app.Save().TutorialState.FirstPlaceFigureToFieldTutorialCompleted = c.Completed;
        Common::Ecs::Shared::SharedDataProvider provider;
        provider.SetSharedData(shared);
        Common::Tutorials::TutorialService service(*app.Assets, app.State, conditions, run.container, *app.Proxy);
        FirstPlaceFigureToFieldTutorialService subject(*app.Assets, app.State, service, provider);
        subject.Tick();
        // The second tick shows that the outcome holds: a refused start stays refused and a
        // running tutorial is kept.
        subject.Tick();
        EXPECT_EQ(subject.IsStarted(), c.Starts) << c.What;
        EXPECT_EQ(service.HasTutorial(), c.Starts) << c.What;
    }
}

// Takes the sequence through a failed drag and then a successful one. Showing the way is the first
// step and dragging the second; what the world holds when the dragging stops decides between going
// back and completing.
TEST_F(FirstPlaceFigureToFieldTutorialTest, TheHandShowsUntilAFigureIsPlacedAndADropOutsideTheBoardShowsItAgain) {
    auto& window = run.OpenRunWindow();
    const auto& handObject = window.Hand->GetObject();
    Tagged(true, true);
    run.Step();
    ASSERT_TRUE(trigger->IsStarted());
    EXPECT_TRUE(handObject.IsActiveInHierarchy()) << "the hand shows the way to a figure in its slot";

    SetMoving(true);
    run.Step();
    EXPECT_FALSE(handObject.IsActiveInHierarchy()) << "hidden while the figure is dragged";

    // Dragging ends without a placement mark in the world, so this counts as a drop outside the
    // board.
    SetMoving(false);
    run.Step();
    EXPECT_TRUE(handObject.IsActiveInHierarchy()) << "a drop outside the board sends the tutorial back";
    EXPECT_FALSE(Completed());

    SetMoving(true);
    run.Step();
    SetMoving(false);
    // The mark sits on a new entity, so its presence in the world is what counts, not the figure
    // it belongs to. It is added before the step, together with the end of the drag; a step
    // between the two would look like the failed drop above.
    run.world->GetPool<WasPlaceFigureToField>().Add(run.world->NewEntity());
    run.Step();
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(tutorials->HasTutorial());
    EXPECT_FALSE(handObject.IsActiveInHierarchy());
    // The board and the figure are still tagged, so the world offers the trigger what it had at
    // the first start.
    run.Step();
    EXPECT_FALSE(tutorials->HasTutorial()) << "a completed tutorial does not start again";
}

} // namespace
