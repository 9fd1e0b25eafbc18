/*
 * Checks the steps that change cells on the board: the relief that frees room when no figure fits,
 * the background change of a cleared cell, the preview of a line about to complete, and the
 * clearing under a bomb. Some tests run whole frames of the gameplay scene. The two fixtures
 * instead create a single system against the same world, so its effect can be seen without the
 * other steps. Cell state lives in components on the cell entities, which the tests set before a
 * step and read after it. Where a result depends on chance, scripted draws replace the random
 * source.
 */
#include "Core/Quadrels/CellSystems.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorComponents.h"
#include "Core/Quadrels/Blasts/MonoBlastFigure.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Core/Quadrels/Blasts/BlastTemplates.h"
#include "engine/scene/TemplateRegistry.h"

#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include "engine/core/Random.h"
#include "engine/ecs/Systems.h"
#include "Infrastructure/SystemFactory.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

using namespace QuadrelTesting;

// Answers pushed whole draws and keeps the bounds each was asked with.
class RecordingDraws final : public engine::core::IRandomSource, public engine::core::IScriptedDraws {
public:
    // Values are handed out in the order they were pushed, so a test pushes them in the order the
    // code under test draws.
    void Push(int value) { _values.push_back(value); }
    std::uint32_t NextU32() override { return 0; }
    // The pushed value is returned as it is, without being fitted to the bounds; the tests compare
    // Bounds themselves. One value must have been pushed for each draw, since front() needs a
    // queue that is not empty.
    int NextInt(int min, int maxExclusive) override {
        Bounds.emplace_back(min, maxExclusive);
        const int value = _values.front();
        _values.pop_front();
        return value;
    }
    float NextFloat(float min, float) override { return min; }

    std::vector<std::pair<int, int>> Bounds;

private:
    std::deque<int> _values;
};

// Cells where (row % 3 == 2 or column % 3 == 2) are filled: no 3 x 3 fits anywhere, while any band
// of three rows or columns frees room for one.
void BlockEverySquare(QuadrelScene& board) {
    // Rows and columns 2 and 5 are filled, which is 16 + 16 - 4 = 28 cells, and the free cells
    // form 2 x 2 patches. Any three neighbouring rows include one with row % 3 == 2, so a 3 x 3
    // figure meets a filled cell wherever it starts.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (r % 3 == 2 || c % 3 == 2) board.Fill(r, c);
        }
    }
}

TEST(RemoveCompleteFromCellSystem, ReliefRunsOnlyWhenFiguresAreOnHandNoneFitsAndNoneCanCome) {
    struct Case {
        const char* Name;
        double Blocks;      // given before the spawn
        double BlocksAfter; // given after it
        bool Relief;
    };
    // A spawned figure uses up one block and there are three slots. With 4 blocks the slots are
    // full and one block is left that cannot come in; with 2 a slot stays free, and a block given
    // after the spawn could still bring a figure. With 0 there is nothing on hand to make room
    // for.
    const Case cases[] = {
        {"three slots taken, blocks left", 4, 0, true},
        {"a free slot but no block", 2, 0, true},
        {"a free slot and a block", 2, 1, false},
        {"no figure at all", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QuadrelScene board("relief", true, QuadrelScene::Figures({"Quadrels/Figures/Square3"}));
        board.GiveBlocks(c.Blocks);
        board.Spawn();
        board.GiveBlocks(c.BlocksAfter);
        BlockEverySquare(board);
        const int filled = board.FilledCount();
        board.Frame();
        // Just the drop in filled cells is compared, because the lines that the relief empties are
        // drawn at random here.
        EXPECT_EQ(board.FilledCount() < filled, c.Relief);
    }
}

TEST(RemoveCompleteFromCellSystem, TheDraggedFigureCountsAsOnHand) {
    QuadrelScene board("relief-drag", true, QuadrelScene::Figures({"Quadrels/Figures/Square3"}));
    // One block gives one figure, and it is the one being dragged below. If a dragged figure did
    // not count, the hand would look empty and the relief would not run at the end.
    board.GiveBlocks(1);
    board.Spawn();
    board.LookAtBoard();
    BlockEverySquare(board);
    // One 3 x 3 room is left at rows 3..5, columns 3..5.
    for (int r = 3; r <= 5; ++r) {
        for (int c = 3; c <= 5; ++c) EcsFactory::Del<IsCompletedCell>(board.CellAt(r, c), board.World());
    }
    board.Press(0);
    ASSERT_TRUE(EcsFactory::Has<IsMoving>(board.FigureIn(0)->Entity));
    const int filled = board.FilledCount();
    // Several frames pass so that a relief which starts late would show as well.
    board.Frame(3);
    EXPECT_EQ(board.FilledCount(), filled) << "the dragged figure fits: no relief";
    // The centre of the one 3 x 3 room is taken, so the held figure no longer fits anywhere, and
    // with no block left no other can come.
    board.Fill(4, 4);
    board.Frame();
    EXPECT_LT(board.FilledCount(), filled) << "nothing fits, the held one included";
}

// Holds the relief system itself so that the tests can call its two ways of emptying cells
// directly, without the check that decides whether relief is due. No frame is run after the setup,
// so the changes seen are those of the call.
struct ReliefSteps : testing::Test {
    QuadrelScene board{"relief-steps", true, QuadrelScene::Figures({"Quadrels/Figures/Square3"})};
    std::shared_ptr<RemoveCompleteFromCellSystem> relief;
    // Declared after the board and so destroyed before it, because it is built on the board's
    // world.
    std::unique_ptr<engine::ecs::Systems> systems;

    void SetUp() override {
        board.GiveBlocks(1);
        board.Spawn();
        relief = board.Resolve<Infrastructure::ISystemFactory>().Create<RemoveCompleteFromCellSystem>();
        systems = std::make_unique<engine::ecs::Systems>(board.World());
        systems->Add(relief);
        // Injection follows Add and must be done before a test calls the system, which is used
        // here without a normal run.
        systems->Inject();
    }
};

// The band's start is drawn from 0 to 5 on an 8 x 8 board with three lines, both ends possible.
TEST_F(ReliefSteps, EveryBandStartFromZeroToFiveEmptiesExactlyItsThreeLines) {
    for (const bool byRows : {true, false}) {
        for (int first = 0; first <= 5; ++first) {
            SCOPED_TRACE(testing::Message() << (byRows ? "rows from " : "columns from ") << first);
            // Filled again for each case, since the case before it emptied three lines, or 24
            // cells.
            board.FillAllBut({});
            RecordingDraws draws;
            // The first draw picks the direction, 0 for rows and 1 for columns; the second picks
            // the first line of the band.
            draws.Push(byRows ? 0 : 1);
            draws.Push(first);
            {
                const engine::core::ScopedRandomSource scoped(draws);
                relief->RemoveCompleteFromLines();
            }
            ASSERT_EQ(draws.Bounds.size(), 2U);
            EXPECT_EQ(draws.Bounds[0], std::make_pair(0, 2)) << "a fair coin";
            EXPECT_EQ(draws.Bounds[1], std::make_pair(0, 6));
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    const int line = byRows ? r : c;
                    EXPECT_EQ(board.CellHas<IsCompletedCell>(r, c), line < first || line > first + 2) << r << "," << c;
                }
            }
        }
    }
}

// The fallback empties the cells under the first figure's shape at a random start, row drawn first.
TEST_F(ReliefSteps, TheFallbackEmptiesTheCellsUnderTheFirstFigureAtARandomStart) {
    board.FillAllBut({});
    RecordingDraws draws;
    // Row 2 and column 4 put the 3 x 3 shape over rows 2 to 4 and columns 4 to 6, leaving 64 - 9 =
    // 55 cells filled.
    draws.Push(2);
    draws.Push(4);
    {
        const engine::core::ScopedRandomSource scoped(draws);
        relief->RemoveCompleteFromCellsByFigure();
    }
    EXPECT_EQ(draws.Bounds[0], std::make_pair(0, 6)) << "the row of a 3 x 3 start";
    EXPECT_EQ(draws.Bounds[1], std::make_pair(0, 6));
    EXPECT_EQ(board.FilledCount(), 64 - 9);
    for (int r = 2; r <= 4; ++r) {
        for (int c = 4; c <= 6; ++c) EXPECT_FALSE(board.CellHas<IsCompletedCell>(r, c));
    }
    // The relief pays nothing and advances no material; the filled views go at once.
    EXPECT_EQ(EcsFactory::Get<CellLayerMaterialIndex>(board.CellAt(3, 5), board.World()).Value, 0);
    EXPECT_FALSE(board.CellHas<Restart>(3, 5));
    EXPECT_TRUE(board.CellHas<UpdateCompletedCellView>(3, 5));
    EXPECT_FALSE(EcsFactory::Get<UpdateCompletedCellView>(board.CellAt(3, 5), board.World()).IsActive);
}

TEST(RestartCellSystem, WithThreeMaterialsACellClearedFourTimesShowsTheSecond) {
    QuadrelScene board("restart", true);
    auto& world = board.World();
    const auto& materials = board.Config().CellLayerMaterials;
    ASSERT_EQ(materials.size(), 3U);
    // Each Restart gets its own frame, as a second GetOrCreate before the frame would find the
    // same component and count once. The index goes 1, 2, 0, 1 and wraps after the third material.
    for (int i = 0; i < 4; ++i) {
        EcsFactory::GetOrCreate<Restart>(board.CellAt(2, 2), world);
        board.Frame();
    }
    EXPECT_EQ(EcsFactory::Get<CellLayerMaterialIndex>(board.CellAt(2, 2), world).Value, 1);
    EcsFactory::GetOrCreate<UpdateCellLayerMaterial>(board.CellAt(2, 2), world);
    board.Frame();
    // The renderer is compared too, since the index alone does not prove that the cell shows the
    // new material.
    const auto* cell = EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(2, 2), world).Value.Get();
    EXPECT_EQ(cell->Renderer->SharedMaterial, materials[1].Get());
    const auto* other = EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(0, 0), world).Value.Get();
    EXPECT_EQ(other->Renderer->SharedMaterial, materials[0].Get()) << "the first frame showed the first material";
}

// Dragging a single over the last gap of row 2 previews the row; dragging away ends it.
TEST(UpdateCanCompleteLineCellViewSystem, PreviewAndIdlePlayOncePerCellAndTheOutlineFollowsTheLine) {
    QuadrelScene board("preview", true, QuadrelScene::Figures({"Quadrels/Figures/Single"}));
    auto& world = board.World();
    board.GiveBlocks(1);
    board.Spawn();
    board.LookAtBoard();
    // Filled as a placement fills: their filled views show, and their animators play.
    for (int c = 0; c < 8; ++c) {
        // Column 4 is the gap that the single figure will close. Its filled view is not switched
        // on, so the animator checks below leave it out.
        if (c == 4) continue;
        board.Fill(2, c);
        EcsFactory::GetOrCreate<UpdateCompletedCellView>(board.CellAt(2, c), world).IsActive = true;
    }
    board.Frame();
    const auto figure = board.FigureIn(0);
    // A missing outline is reported as a failure before false is returned; otherwise the checks
    // that expect a hidden outline would pass without one.
    const auto outlineVisible = [&world](bool isRow, int index) {
        auto& outlines = world.Filter<LineOutline>().End();
        for (const engine::ecs::Entity e : outlines.GetRawEntities()) {
            const auto& line = world.GetPool<LineOutline>().Get(e).Value;
            if (line.IsRow == isRow && line.LineIndex == index) {
                return world.GetPool<Common::Ecs::GameObjectComponent>().Get(e).GameObject->IsActiveSelf();
            }
        }
        ADD_FAILURE() << "no outline";
        return false;
    };
    const auto animator = [&world, &board](int c) -> engine::animation::Animator& {
        return *EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(2, c), world).Value->CompletedAnimator.Get();
    };
    board.Press(0);
    // The figure is held over the gap and not let go: the seven filled cells and the covered one
    // together make row 2 complete, so all eight get the preview.
    board.DragOriginTo(figure, 2, 4);
    for (int c = 0; c < 8; ++c) {
        EXPECT_TRUE(board.CellHas<CanCompleteLine>(2, c));
        EXPECT_TRUE(board.CellHas<IsAnimating<CanCompleteLine>>(2, c));
        if (c != 4) {
            EXPECT_TRUE(animator(c).IsInState("CanCompleteLine"));
        }
    }
    EXPECT_FALSE(board.CellHas<CanCompleteLine>(3, 0));
    EXPECT_TRUE(outlineVisible(true, 2));
    EXPECT_FALSE(outlineVisible(true, 3));
    EXPECT_FALSE(outlineVisible(false, 4)) << "column 4 is not full";
    // Staying over the gap does not play the preview again: its animation runs on.
    const float early = animator(0).GetNormalizedTime();
    // A preview started anew in each frame would keep falling back to its beginning, so a growing
    // time shows that it was started once.
    board.Frame(3);
    EXPECT_GT(animator(0).GetNormalizedTime(), early);

    // At (6, 0) the figure completes neither row 6 nor column 0, so no line is left to preview and
    // the marks, animations and outline of row 2 must go.
    board.DragOriginTo(figure, 6, 0);
    for (int c = 0; c < 8; ++c) {
        EXPECT_FALSE(board.CellHas<CanCompleteLine>(2, c));
        EXPECT_FALSE(board.CellHas<IsAnimating<CanCompleteLine>>(2, c));
        if (c != 4) {
            EXPECT_TRUE(animator(c).IsInState("Idle"));
        }
    }
    EXPECT_FALSE(outlineVisible(true, 2));
}

// The clearing step alone, over bombs that lie placed on the board as the drag steps leave them.
struct SpecialClearing : testing::Test {
    // The board must be declared before the systems, which are constructed from its world.
    QuadrelScene board{"special-clearing", true};
    engine::ecs::Systems systems{board.World()};

    void SetUp() override {
        systems.Add(board.Resolve<Infrastructure::ISystemFactory>().Create<CompleteBySpecialFigureCellSystem>());
        systems.Inject();
    }
    // Builds by hand what a finished drag leaves behind: an object at the given place tied to a
    // new entity, its config, its holder, the Bomb tag that selects the kind, and WasPlace, which
    // marks it as let go. The marks on the cells are not made here; each test sets them itself.
    engine::ecs::Entity PlacedBomb(const glm::vec3& at) {
        auto& world = board.World();
        auto& object = board.Resolve<engine::scene::TemplateRegistry>().Instantiate(
            Core::Quadrels::SpecialFigures::BombTemplateName, at, glm::quat(1, 0, 0, 0));
        const engine::ecs::Entity bomb = world.NewEntity();
        EcsFactory::RegisterInEcs(object, world, bomb);
        world.GetPool<SpecialFigures::SpecialFigure>().Add(bomb).Value = board.Config().BombConfig.Get();
        world.GetPool<SpecialFigures::MonoSpecialFigureHolder>().Add(bomb).Value =
            engine::scene::Handle(object.GetComponent<SpecialFigures::MonoSpecialFigure>());
        world.GetPool<SpecialFigures::Bomb>().Add(bomb);
        world.GetPool<WasPlace>().Add(bomb);
        return bomb;
    }
    // Copies the requests out of the pool, so a test can compare them without going back to the
    // world.
    std::vector<FigureCollectors::StartFigureCollectorRequest> Requests() {
        std::vector<FigureCollectors::StartFigureCollectorRequest> found;
        auto& world = board.World();
        for (const engine::ecs::Entity e : world.Filter<FigureCollectors::StartFigureCollectorRequest>().End().GetRawEntities()) {
            found.push_back(world.GetPool<FigureCollectors::StartFigureCollectorRequest>().Get(e));
        }
        return found;
    }
};

// The filled marked cells empty and move on to their next background; a bonus cell is marked
// cleared, filled or not; empty cells stay empty and pay nothing.
TEST_F(SpecialClearing, OnlyFilledMarkedCellsEmptyAndPayAndBonusCellsAreMarkedEither) {
    auto& world = board.World();
    for (int r = 2; r <= 4; ++r) {
        for (int c = 3; c <= 5; ++c) EcsFactory::GetOrCreate<CompleteByBomb>(board.CellAt(r, c), world);
    }
    // Five of the nine marked cells are filled, and no cell outside the marks is, so a filled
    // count of 0 afterwards means that all five were emptied.
    for (const auto& [r, c] : {std::pair{2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 5}}) board.Fill(r, c);
    // Any valid entity serves as the bonus, as the checks below look at the marks on the cells and
    // not at the bonus behind them. Cell (3, 3) is empty and (2, 3) is filled, which covers both
    // cases.
    const auto bonus = board.Cells().At(0, 0);
    EcsFactory::GetOrCreate<HasBonus>(board.CellAt(3, 3), world).Value = bonus;
    EcsFactory::GetOrCreate<HasBonus>(board.CellAt(2, 3), world).Value = bonus;
    PlacedBomb({0, 0.5F, 0});
    systems.Run();
    EXPECT_EQ(board.FilledCount(), 0);
    EXPECT_TRUE(board.CellHas<Restart>(3, 4));
    EXPECT_TRUE(board.CellHas<PlayCompleteCellAnimation>(3, 4));
    EXPECT_FALSE(board.CellHas<Restart>(3, 3)) << "an empty cell does not move on";
    EXPECT_TRUE(board.CellHas<WasCompleteBonus>(3, 3));
    EXPECT_TRUE(board.CellHas<WasCompleteBonus>(2, 3));
    EXPECT_FALSE(board.CellHas<CompleteByBomb>(3, 3));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1U);
    // The four empty marked cells add nothing: 5 filled cells at 1 each give 5, not 9.
    EXPECT_FLOAT_EQ(requests[0].Exp, 5 * 1.0F);
    EXPECT_EQ(requests[0].CompletedCells.size(), 5U);
    EXPECT_EQ(requests[0].SpecialFigureType, SpecialFigures::SpecialFigureType::Bomb);
    EXPECT_EQ(requests[0].Position, glm::vec3(0, 0.5F, 0));
    // Two bonus cells were marked, yet one request is enough for the whole clear.
    EXPECT_EQ(world.Filter<CanCollectBonusesRequest>().End().GetEntitiesCount(), 1);
}

// Two bombs let go in one frame (two fingers) pool their marks: the cells pay once, with the first.
TEST_F(SpecialClearing, OfTwoBombsPlacedInOneFrameOnlyTheFirstCarriesTheCellsAndTheirExperience) {
    auto& world = board.World();
    for (int c = 0; c < 4; ++c) {
        board.Fill(0, c);
        EcsFactory::GetOrCreate<CompleteByBomb>(board.CellAt(0, c), world);
    }
    // The marks carry no reference to a bomb, so both bombs see the same four cells. Whichever is
    // handled first empties them, and the other finds nothing left.
    PlacedBomb({-3, 0.5F, 3});
    PlacedBomb({3, 0.5F, 3});
    systems.Run();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2U);
    float exp = 0;
    std::size_t cells = 0;
    for (const auto& request : requests) {
        exp += request.Exp;
        cells += request.CompletedCells.size();
        // Together with the sums below this rules out a split: a request that has experience must
        // hold all 4 cells, and as the cells add up to 4, the other request holds none and pays 0.
        EXPECT_TRUE(request.Exp == 0 || request.CompletedCells.size() == 4U) << "the experience goes with the cells";
    }
    EXPECT_FLOAT_EQ(exp, 4);
    EXPECT_EQ(cells, 4U);
}

} // namespace
