/*
 * Starts the gameplay scene through QuadrelScene and inspects the board it built: the cells'
 * coordinates, positions and views, the line outlines, and the cells the tutorial fills in
 * advance. The flag given to the scene chooses the start: true gives an empty board, false the
 * tutorial's. The last test also shrinks the grid through a tuning of the config.
 */
#include "Core/Quadrels/QuadrelFactory.h"

#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace QuadrelTesting;

TEST(QuadrelFactory, TheFieldHoldsItsCellsByCoordinatesAroundTheCentreWithTheirFirstLook) {
    QuadrelScene board("field", true);
    auto& world = board.World();
    auto& cells = board.Cells();
    // The loops below index by these sizes, so a wrong size stops the test here.
    ASSERT_EQ(cells.Rows, 8);
    ASSERT_EQ(cells.Columns, 8);
    // The centre is read from the field's own view, so the expected positions follow wherever the
    // scene puts the board.
    const glm::vec3 centre = EcsFactory::Get<MonoQuadrelFieldHolder>(board.Resolve<QuadrelFieldProvider>().Entity->Entity)
                                 .Value->CenterPoint->GetPosition();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const engine::ecs::Entity cell = board.CellAt(r, c);
            EXPECT_EQ(EcsFactory::Get<Coords>(cell, world).Value, glm::ivec2(r, c));
            const auto* view = EcsFactory::Get<MonoQuadrelCellHolder>(cell, world).Value.Get();
            const glm::vec3 at = view->GetTransform().GetPosition();
            EXPECT_FLOAT_EQ(at.x, centre.x - 3.5F + static_cast<float>(c));
            EXPECT_FLOAT_EQ(at.z, centre.z + 3.5F - static_cast<float>(r));
            EXPECT_FALSE(view->CompletedView->IsActiveSelf());
            EXPECT_FALSE(view->HintGO->IsActiveSelf());
        }
    }
    EXPECT_EQ(board.FilledCount(), 0) << "no cell starts filled once the first placement is done";
    // One outline per row and one per column: 8 + 8 = 16.
    EXPECT_EQ(world.Filter<LineOutline>().End().GetEntitiesCount(), 16);
}

TEST(QuadrelFactory, TheFirstBoardShowsTheTutorialsCells) {
    QuadrelScene board("tutorial-cells", false);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Rows 3 and 4 are filled except for their two middle columns: 6 cells in each, 12 in
            // all.
            const bool tutorial = (r == 3 || r == 4) && c != 3 && c != 4;
            EXPECT_EQ(board.CellHas<IsCompletedCell>(r, c), tutorial) << r << "," << c;
            const auto* view = EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(r, c), board.World()).Value.Get();
            EXPECT_EQ(view->CompletedView->IsActiveSelf(), tutorial) << r << "," << c;
        }
    }
}

// The tutorial's list is the game's while each level has its own grid: pairs off a smaller grid are
// skipped, each with one warning.
TEST(QuadrelFactory, TutorialCellsOutsideASmallerGridAreSkippedWithAWarningEach) {
    // The log must be recording before the scene starts, because the warnings come while the board
    // is being built.
    engine::core::RecordingLog log;
    QuadrelScene board("tutorial-small", false, [](nlohmann::json& config) { config["FieldSize"] = {{"x", 6}, {"y", 6}}; });
    EXPECT_EQ(board.Cells().Rows, 6);
    EXPECT_EQ(board.FilledCount(), 8) << "columns 0, 1, 2 and 5 of rows 3 and 4";
    // Column 5 is the last one a grid of six has, so this pair lies just inside and must be kept.
    EXPECT_TRUE(board.CellHas<IsCompletedCell>(4, 5));
    int warnings = 0;
    for (const auto& [level, text] : log.Entries()) {
        if (level == engine::core::LogLevel::Warning && text.find("TutorialSettings.StartCompletedCells") != std::string::npos) {
            ++warnings;
        }
    }
    // Columns 6 and 7 of rows 3 and 4 fall outside: 2 * 2 = 4 pairs, which with the 8 kept make up
    // the tutorial's 12.
    EXPECT_EQ(warnings, 4);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Warning, "(4, 7)"));
}

} // namespace
