/*
 * Drives the bomb and the rocket as a finger does: an item is given, its button pressed, the
 * figure steered and then let go. Each of these tests builds its own board and afterwards compares
 * the item count, the figures left and the cells. The press has to come first, since it spends the
 * item and makes the figure that the steering moves; the lift then places that figure or refunds
 * it. The last test skips the gesture and asks the factory directly.
 */
#include "Core/Quadrels/Blasts/BlastSystems.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/Blasts/BlastFactory.h"
#include "Infrastructure/AssetProvider.h"
#include "game/Core/Quadrels/Blasts/BlastHarness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace QuadrelTesting;

// Reports cells that were empty from the start as well as those a blast emptied. After a blast on
// a full board that is exactly the cleared set; on an empty board it is all 64 cells.
std::set<std::pair<int, int>> Emptied(QuadrelScene& board) {
    std::set<std::pair<int, int>> empty;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (!board.CellHas<IsCompletedCell>(r, c)) empty.insert({r, c});
        }
    }
    return empty;
}

// Both ends of each range are included: Block(2, 4, 3, 5) gives the 3 x 3 cells of rows 2 to 4 and
// columns 3 to 5.
std::set<std::pair<int, int>> Block(int rows0, int rows1, int cols0, int cols1) {
    std::set<std::pair<int, int>> cells;
    for (int r = rows0; r <= rows1; ++r) {
        for (int c = cols0; c <= cols1; ++c) cells.insert({r, c});
    }
    return cells;
}

// Pressed, steered over a cell of a full (or empty) board and let go: the marked cells empty, the
// item is spent, and the placement pays whether or not anything was filled.
TEST(SpecialFigureFeature, ABombOrRocketLetGoOverTheGridClearsItsCellsAndPays) {
    struct Case {
        const char* Item;
        int Row;
        int Column;
        bool FullBoard;
        std::set<std::pair<int, int>> Cleared;
    };
    // Row 2 and column 5 cross at (2, 5), which the set keeps once, so the rocket clears and pays
    // for 8 + 8 - 1 = 15 cells.
    auto rocketCells = Block(2, 2, 0, 7);
    for (int r = 0; r < 8; ++r) rocketCells.insert({r, 5});
    // The bomb covers 3 x 3 cells around its target. At the corner (0, 0) the part outside the
    // grid is cut off and 4 cells remain.
    const std::vector<Case> cases{
        {"bomb", 0, 0, true, Block(0, 1, 0, 1)},
        {"bomb", 3, 4, true, Block(2, 4, 3, 5)},
        {"rocket", 2, 5, true, rocketCells},
        {"bomb", 3, 4, false, {}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Item) + " at " + std::to_string(c.Row) + "," + std::to_string(c.Column));
        // No bonus lies under the blast: the experience is the figure's alone.
        SpecialFigureBoard special("special-place-" + std::to_string(index++),
                                   [](nlohmann::json& config) { config["MaxBonusCount"] = 0; });
        auto& board = special.board;
        if (c.FullBoard) board.FillAllBut({});
        special.Give(c.Item, 1);
        const auto& levels = *board.Resolve<Infrastructure::AssetProvider>().Settings().PlayerLevelsConfig;
        const int expBefore = board.Resolve<Core::PlayerLevels::ExpService>().GetExp();
        special.Press(c.Item);
        ASSERT_NE(special.Held(), nullptr);
        EXPECT_EQ(special.Count(c.Item), 0) << "spent on the press";
        special.SteerTo(c.Row, c.Column);
        // While dragged, the target cells are marked.
        int marked = 0;
        for (int r = 0; r < 8; ++r) {
            for (int col = 0; col < 8; ++col) marked += board.CellHas<UnderSpecialFigure>(r, col) ? 1 : 0;
        }
        // Marking does not depend on filling: over the empty board the bomb at (3, 4) still marks
        // 9 cells although its Cleared set is empty.
        EXPECT_EQ(marked, static_cast<int>(c.FullBoard ? c.Cleared.size() : 9));
        special.Lift();
        EXPECT_EQ(special.SpecialFigures(), 0);
        EXPECT_EQ(special.Count(c.Item), 0);
        EXPECT_EQ(Emptied(board), c.FullBoard ? c.Cleared : Block(0, 7, 0, 7));
        // The placement part is paid once, the cell part per cleared cell, so the empty board pays
        // the placement part alone. The sum is cut to a whole number after the addition, which
        // lets the fractions of both parts add up.
        const float exp = levels.PlaceSpecialFigureExp + levels.CollectBySpecialFigureCellExp * static_cast<float>(c.Cleared.size());
        EXPECT_EQ(board.Resolve<Core::PlayerLevels::ExpService>().GetExp(), expBefore + static_cast<int>(exp));
    }
}

TEST(SpecialFigureFeature, ARocketLetGoBesideTheGridComesBackAndTheButtonCountsItAtOnce) {
    SpecialFigureBoard special("special-beside");
    special.board.FillAllBut({});
    special.Give("rocket", 2);
    special.Press("rocket");
    EXPECT_EQ(special.Button("rocket").CountText()->GetText(), "1");
    // Column -3 lies left of the grid, so the lift has no cell to place the rocket on and the one
    // spent by the press returns: 2, then 1, then 2 again.
    special.SteerTo(3, -3);
    special.Lift();
    EXPECT_EQ(special.Count("rocket"), 2);
    EXPECT_EQ(special.Button("rocket").CountText()->GetText(), "2");
    EXPECT_EQ(special.SpecialFigures(), 0);
    EXPECT_EQ(special.board.FilledCount(), 64);
}

TEST(SpecialFigureFeature, PressingWithNoneHeldOnlyPulsesTheButton) {
    SpecialFigureBoard special("special-none");
    auto* pulse = special.Button("bomb").ScaleUpObject();
    ASSERT_NE(pulse, nullptr);
    const glm::vec3 rest = pulse->GetTransform().GetLocalScale();
    special.Press("bomb");
    EXPECT_EQ(special.SpecialFigures(), 0);
    EXPECT_EQ(special.Count("bomb"), 0);
    special.board.Frame(3);
    EXPECT_GT(pulse->GetTransform().GetLocalScale().x, rest.x) << "the pulse plays";
    special.Lift();
}

// A collector's lock blanks the input, so a figure made by the panel's press has no finger to start
// from: it goes back at once, refunded, instead of lying on the board for good.
TEST(SpecialFigureFeature, AFigureMadeWhileTheInputIsLockedIsReturnedAtOnce) {
    SpecialFigureBoard special("special-locked");
    special.Give("bomb", 1);
    const Common::Ecs::Inputs::LockInput lock;
    auto& input = special.Resolve<Common::Ecs::Inputs::PlayerInputProvider>();
    // The list holds the address of a local, so it is cleared below before the lock goes out of
    // scope.
    input.InputLocks().push_back(&lock);
    special.Press("bomb");
    EXPECT_EQ(special.Count("bomb"), 1);
    special.board.Frame();
    EXPECT_EQ(special.SpecialFigures(), 0);
    input.InputLocks().clear();
    special.Lift();
    EXPECT_EQ(special.Count("bomb"), 1);
}

TEST(SpecialFigureFactory, AnItemThatIsNeitherTheBombNorTheRocketHasNoFigure) {
    QuadrelScene board("special-factory", true);
    auto& factory = board.Resolve<SpecialFigureFactory>();
    const auto& block = board.Resolve<Infrastructure::AssetProvider>().Settings().BlockConfig;
    // The message is checked along with the exception type, because it must name the config that
    // has no prefab. ADD_FAILURE catches a call that returns normally.
    try {
        static_cast<void>(factory.CreateSpecialFigure(block.Get(), 0, 0));
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Not found special figure prefab by config = block");
    }
    const engine::ecs::Entity rocket = factory.CreateSpecialFigure(board.Config().RocketConfig.Get(), 0, 0);
    EXPECT_TRUE(EcsFactory::Has<Rocket>(rocket, board.World()));
    EXPECT_FALSE(EcsFactory::Has<Bomb>(rocket, board.World()));
}

} // namespace
