/*
 * Runs the init system in a systems group and checks that Init opens the main window and completes
 * its show, and that a later Run adds no second window.
 */
#include "UI/UIInitSystem.h"

#include "UITestScene.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(UIInitSystem, OpensAndShowsTheMainWindowWhenTheGroupStarts) {
    testing_ui::UITestScene ui;
    testing_ui::WindowLog log;
    ui.AddWindow<testing_ui::MainWindow>("CoreGame", &log);
    engine::ecs::World world;
    engine::ecs::Systems systems(world);
    systems.Add(std::make_shared<::UI::UIInitSystem<testing_ui::MainWindow>>(ui.Service()));
    EXPECT_TRUE(ui.Service().OpenUI().empty());

    systems.Init();
    EXPECT_TRUE(ui.Service().IsOpen<testing_ui::MainWindow>());
    // No frame is stepped here: a window that is no pop-up starts and ends its show within the
    // call.
    EXPECT_EQ(log.ShowStarted, 1);
    EXPECT_EQ(log.ShowEnded, 1);
    systems.Run();
    EXPECT_EQ(ui.Service().OpenUI().size(), 1U);
    systems.Destroy();
}

} // namespace
