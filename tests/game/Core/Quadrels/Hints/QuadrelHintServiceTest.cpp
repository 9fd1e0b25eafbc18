#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"

#include "Core/CoreStateMachines/CoreStates.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace QuadrelTesting;

// The lit cells in row-then-column order.
std::vector<glm::ivec2> LitCells(QuadrelScene& board) {
    std::vector<glm::ivec2> lit;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (!board.CellHas<IsHint>(r, c)) continue;
            lit.emplace_back(r, c);
            const auto* view = EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(r, c), board.World()).Value.Get();
            EXPECT_TRUE(view->HintGO->IsActive()) << "the lit cell shows its hint object";
        }
    }
    return lit;
}

std::vector<glm::ivec2> At(const glm::ivec2& start, std::initializer_list<glm::ivec2> parts) {
    std::vector<glm::ivec2> cells;
    for (const glm::ivec2& part : parts) cells.push_back(start + part);
    return cells;
}

TEST(QuadrelHintService, ThePlaceChosenCompletesALineElseNestlesAgainstFilledCellsAndEdges) {
    struct Case {
        const char* Name;
        const char* Figure;
        std::vector<glm::ivec2> Filled;
        std::vector<glm::ivec2> Expected;
    };
    std::vector<glm::ivec2> rowGap;
    for (int c = 0; c < 8; ++c) {
        if (c != 4 && c != 5) rowGap.emplace_back(3, c);
    }
    const Case cases[] = {
        // The corner touches the edges on 4 sides; the three other corners tie and come later.
        {"an empty board puts a square in the first corner", "Square2", {}, At({0, 0}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}})},
        {"a bar goes into the two gaps of a row of six", "Bar2H", rowGap, {{3, 4}, {3, 5}}},
        // Two filled neighbours score 4, a corner's two edges 2.
        {"two filled neighbours beat a corner", "Single", {{4, 3}, {4, 5}}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QuadrelScene board("hint-place", true, QuadrelScene::Figures({std::string("Quadrels/Figures/") + c.Figure}));
        board.GiveBlocks(1);
        board.Spawn();
        for (const glm::ivec2& cell : c.Filled) board.Fill(cell.x, cell.y);
        auto& hints = board.Resolve<QuadrelHintService>();
        hints.StartHint();
        EXPECT_TRUE(hints.IsDuringHint());
        EXPECT_EQ(LitCells(board), c.Expected);
        engine::ecs::Entity figure = 0;
        glm::ivec2 start{-1, -1};
        ASSERT_TRUE(hints.TryGetShownHint(figure, start));
        EXPECT_EQ(figure, board.FigureIn(0)->Entity.Id);
        EXPECT_EQ(start, c.Expected.front());
    }
}

TEST(QuadrelHintService, NoPlaceShowsNothingAndHintsStayOffUntilTheNextEnd) {
    QuadrelScene board("hint-none", true, QuadrelScene::Figures({"Quadrels/Figures/Square3"}));
    board.GiveBlocks(1);
    board.Spawn();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (r % 3 == 2 || c % 3 == 2) board.Fill(r, c);
        }
    }
    auto& hints = board.Resolve<QuadrelHintService>();
    hints.StartHint();
    EXPECT_TRUE(hints.IsDuringHint()) << "off until the next end";
    EXPECT_TRUE(LitCells(board).empty());
    engine::ecs::Entity figure = 0;
    glm::ivec2 start{0, 0};
    EXPECT_FALSE(hints.TryGetShownHint(figure, start));
}

// The figure under the finger is hinted first, and its own fillable marks are not counted as filled:
// held over the gap of a row of six, the hint puts it into that gap.
TEST(QuadrelHintService, TheDraggedFigureIsHintedFirstAndCountsOnlyOnce) {
    QuadrelScene board("hint-drag", true, QuadrelScene::Figures({"Quadrels/Figures/Bar2H"}));
    board.GiveBlocks(3);
    board.Spawn();
    board.LookAtBoard();
    for (int c = 0; c < 6; ++c) board.Fill(5, c);
    const auto figure = board.FigureIn(1);
    board.Press(1);
    ASSERT_TRUE(EcsFactory::Has<IsMoving>(figure->Entity));
    board.DragOriginTo(figure, 5, 6);
    ASSERT_TRUE(board.CellHas<CanCompleteCell>(5, 6));
    auto& hints = board.Resolve<QuadrelHintService>();
    hints.StartHint();
    const std::vector<glm::ivec2> expected{{5, 6}, {5, 7}};
    EXPECT_EQ(LitCells(board), expected);
    engine::ecs::Entity hinted = 0;
    glm::ivec2 start{0, 0};
    ASSERT_TRUE(hints.TryGetShownHint(hinted, start));
    EXPECT_EQ(hinted, figure->Entity.Id) << "the dragged figure of slot 1, not slot 0's";
    hints.EndHint();
    EXPECT_TRUE(LitCells(board).empty());
    EXPECT_FALSE(hints.IsDuringHint());
}

// The timers count only in the board state with figures on hand, and only once the board has been
// entered (the first end of a hint).
TEST(QuadrelHintService, TimersCountOnlyOnTheBoardWithFiguresAfterTheFirstEnd) {
    struct Case {
        const char* Name;
        bool Ended;
        bool BoardState;
        bool Figures;
        float Seconds;
        bool Hint;
        bool SpecialFigureOut = false;
    };
    // The shipped delays: 3 s after a pick-up, 5 s after the last board event.
    const Case cases[] = {
        {"never ended", false, true, true, 6, false},
        {"not in the board state", true, false, true, 6, false},
        {"no figure", true, true, false, 6, false},
        {"just short of the pick-up delay", true, true, true, 2.8F, false},
        {"past the pick-up delay", true, true, true, 3.2F, true},
        {"a bomb or rocket out of its button", true, true, true, 6, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QuadrelScene board("hint-timers", true);
        if (c.Figures) {
            board.GiveBlocks(1);
            board.Spawn();
        }
        if (c.BoardState) {
            engine::ecs::Entity state = 0;
            EcsFactory::AddNew<Core::CoreStateMachines::QuadrelState>(board.World(), state);
        }
        if (c.SpecialFigureOut) {
            engine::ecs::Entity figure = 0;
            // Held under the finger, as a pressed button leaves it.
            EcsFactory::AddNew<Core::Quadrels::SpecialFigures::SpecialFigure>(board.World(), figure);
            EcsFactory::GetOrCreate<Core::Quadrels::IsMoving>(figure, board.World());
        }
        auto& hints = board.Resolve<QuadrelHintService>();
        if (c.Ended) hints.EndHint();
        board.Frame(static_cast<int>(c.Seconds * 60));
        EXPECT_EQ(hints.IsDuringHint(), c.Hint);
    }
}

TEST(QuadrelHintService, APickUpRestartsOnlyItsOwnTimerSoThePlaceDelayStillBoundsTheWait) {
    QuadrelScene board("hint-pickup", true, QuadrelScene::Figures({"Quadrels/Figures/Single"}));
    board.GiveBlocks(1);
    board.Spawn();
    engine::ecs::Entity state = 0;
    EcsFactory::AddNew<Core::CoreStateMachines::QuadrelState>(board.World(), state);
    auto& hints = board.Resolve<QuadrelHintService>();
    hints.EndHint();
    // Picked up again every 2 s: the pick-up timer never reaches 3 s, the place timer does at 5 s.
    for (int i = 0; i < 2; ++i) {
        board.Frame(120);
        hints.RestartPickUpFigureHintTimer();
    }
    EXPECT_FALSE(hints.IsDuringHint());
    board.Frame(66);
    EXPECT_TRUE(hints.IsDuringHint());
}

} // namespace
