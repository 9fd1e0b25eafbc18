/*
 * Runs the life of a figure on a full board scene: requests bring it into a slot, a touch picks it
 * up and drags it, and lifting the finger places it or sends it back. Tests raise a request or
 * move the finger, step frames, then read entities, tags and views. Order matters: figures must
 * have landed and the camera must look at the board before a press, and a placement is served a
 * frame after the lift. The template search and the scan for free places are called directly on
 * their services.
 */
#include "Core/Quadrels/FigureSystems.h"

#include "Common/Configs/GameSettings.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/FigureFactory.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/QuadrelTemplates.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace QuadrelTesting;

// The tag's value is ignored; it is passed just so that its type can be deduced and callers need
// not spell out the template argument.
int CountOf(QuadrelScene& board, auto tag) {
    return board.World().Filter<decltype(tag)>().End().GetEntitiesCount();
}

// One request fills the free slots from the lowest index while blocks last, then goes.
TEST(SpawnFigureSystem, ThreeSlotsAndTwoBlocksGiveSlotsZeroAndOneAndEndTheRequest) {
    QuadrelScene board("spawn-two", true);
    // A figure costs one block, so two blocks run out before the third slot is reached.
    board.GiveBlocks(2);
    board.Spawn();
    EXPECT_NE(board.FigureIn(0), nullptr);
    EXPECT_NE(board.FigureIn(1), nullptr);
    EXPECT_EQ(board.FigureIn(2), nullptr);
    EXPECT_EQ(board.Blocks(), 0);
    EXPECT_EQ(CountOf(board, TrySpawnFigureRequest{}), 0);
    // Each slot's figure stands at its spawn point at the slot's size.
    const auto& view = board.View(board.FigureIn(1));
    EXPECT_EQ(view.GetTransform().GetPosition(), board.SpawnPoint(1));
    EXPECT_FLOAT_EQ(view.GetTransform().GetLocalScale().x, board.Config().FigureInSlotSize.x);
}

// A new figure flies in from the HUD's block counter and lands in its slot at the slot's size.
TEST(SpawnFigureSystem, ANewFigureFliesInFromTheBlockCounterToItsSlot) {
    QuadrelScene board("spawn-flight", true);
    board.GiveBlocks(1);
    // Spawn leaves the figures standing in their slots, so the request is raised by hand here and
    // three frames catch the figure still on its way.
    QuadrelRequests::TrySpawnFigureRequest(0, board.World());
    board.Frame(3);
    ASSERT_NE(board.FigureIn(0), nullptr);
    const auto& view = board.View(board.FigureIn(0));
    EXPECT_NE(view.GetTransform().GetPosition(), board.SpawnPoint(0)) << "no flight from the counter";
    // Seconds times 60 gives frames of 1/60 s. The 2 extra frames make up for the cast rounding
    // down, so that the flight has surely ended.
    board.Frame(static_cast<int>(board.Config().SpawnFigureAnimationTime * 60) + 2);
    EXPECT_EQ(view.GetTransform().GetPosition(), board.SpawnPoint(0));
    EXPECT_FLOAT_EQ(view.GetTransform().GetLocalScale().x, board.Config().FigureInSlotSize.x);
}

TEST(SpawnFigureSystem, APlacementFreesItsSlotAtOnceAndOnlyThatSlotRefills) {
    QuadrelScene board("spawn-refill", true);
    board.GiveBlocks(5);
    board.Spawn();
    const auto first = board.FigureIn(0);
    const auto third = board.FigureIn(2);
    const auto placed = board.FigureIn(1);
    // Three of the five blocks went into the slots; the refill below takes one of the remaining
    // two.
    ASSERT_EQ(board.Blocks(), 2);
    // A placement with no fillable cell fills nothing but still frees the slot and asks for more.
    QuadrelRequests::PlaceFigureToFieldRequest(placed, board.World());
    board.Frame();
    EXPECT_EQ(board.FigureIn(1), nullptr) << "free in the frame of the placement";
    // The freed slot is filled by the request that the placement raised, which needs further
    // frames to be served.
    board.Frame(2);
    EXPECT_EQ(board.FigureIn(0), first);
    EXPECT_EQ(board.FigureIn(2), third);
    ASSERT_NE(board.FigureIn(1), nullptr);
    EXPECT_NE(board.FigureIn(1), placed);
    EXPECT_EQ(board.Blocks(), 1);
}

TEST(SpawnFigureSystem, BeforeTheFirstPlacementOneTutorialFigureComesToSlotOne) {
    // With false the scene starts as if no figure had ever been placed, which is what brings up
    // the tutorial figure.
    QuadrelScene board("spawn-tutorial", false);
    board.GiveBlocks(5);
    board.Spawn();
    EXPECT_EQ(board.FigureIn(0), nullptr);
    ASSERT_NE(board.FigureIn(1), nullptr);
    EXPECT_EQ(board.FigureIn(2), nullptr);
    EXPECT_EQ(board.Blocks(), 4);
    const auto& shape = board.View(board.FigureIn(1)).GetFigureSize();
    // The tutorial shape is a 2 x 2 square, its parts listed as row and column offsets.
    EXPECT_EQ(shape.Coords, (std::vector<glm::ivec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

// From a random start, the attempts walk the list in order and wrap; past them none is found.
TEST(FigureFactory, ASuitableFigureIsSoughtInAtMostTheConfiguredConsecutiveTemplates) {
    QuadrelScene board("suitable", true);
    // Only a single cell is free: of the shipped figures only the first, 1 x 1, fits.
    board.FillAllBut({{4, 4}});
    const auto& prefabs = board.Config().FigurePrefabs;
    const int count = static_cast<int>(prefabs.size());
    const int attempts = board.Config().SpawnSuitableFigureAttempts;
    // The expectations below rest on the first template being the single cell, so the test stops
    // here if the list's order changes.
    ASSERT_EQ(TemplateFigureSize(*prefabs[0]).Coords.size(), 1U);
    auto& factory = board.Resolve<FigureFactory>();
    for (int start = 0; start < count; ++start) {
        engine::core::ScriptedRandom draws;
        // The scripted draw fixes the template at which the search begins.
        draws.PushInt(start);
        const engine::core::ScopedRandomSource scoped(draws);
        std::string found;
        // A search from start tries the indices up to start + attempts - 1, wrapped by count. It
        // meets index 0 at once, or by wrapping when start + attempts exceeds count. With 10
        // templates and 3 attempts, start 8 tries 8, 9 and 0 and finds it, while start 7 tries 7,
        // 8 and 9 and does not.
        const bool reached = start == 0 || start + attempts > count;
        EXPECT_EQ(factory.TryFindSuitableFigurePrefab(found), reached) << "start " << start;
        EXPECT_EQ(found, reached ? prefabs[0].Name() : "") << "start " << start;
    }
}

TEST(FigureService, StartsAreScannedWithinTheGridAndAFilledCellBlocksThem) {
    QuadrelScene board("scan", true);
    auto& figures = board.Resolve<FigureService>();
    FigureSize bar;
    // A bar of five cells in one row. Its largest column offset is 4, so the last column it can
    // start from is 7 - 4 = 3.
    bar.Coords = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    bar.MaxRowCoord = 0;
    bar.MaxColumnCoord = 4;
    const auto starts = figures.GetAllCanPlaceStartCoords(bar);
    ASSERT_EQ(starts.size(), 8U * 4U) << "rows 0 to 7, columns 0 to 3";
    EXPECT_EQ(starts.front(), glm::ivec2(0, 0));
    EXPECT_EQ(starts.back(), glm::ivec2(7, 3));
    // From column 0 the bar covers columns 0 to 4 and hits the filled cell at 2; from column 3 it
    // covers 3 to 7 and misses it.
    board.Fill(2, 2);
    EXPECT_FALSE(figures.CanPlace(bar, 2, 0));
    EXPECT_TRUE(figures.CanPlace(bar, 2, 3));
    FigureSize tooBig;
    // An offset of 8 needs a ninth column, so no start exists even on an almost empty board.
    tooBig.Coords = {{0, 0}, {0, 8}};
    tooBig.MaxRowCoord = 0;
    tooBig.MaxColumnCoord = 8;
    EXPECT_FALSE(figures.CanAnyPlace(tooBig));
}

struct DragTest : testing::Test {
    QuadrelScene board{"drag", true};

    // Fills the three slots and turns the camera to the board, without which a press could not be
    // aimed at a slot. Returns the figure of slot 0.
    PackedEntityPtr Ready() {
        board.GiveBlocks(3);
        board.Spawn();
        board.LookAtBoard();
        return board.FigureIn(0);
    }
};

TEST_F(DragTest, APickedUpFigureTakesBoardSizeAndFollowsTheFingerByItsOffsetsAndMultipliers) {
    const auto figure = Ready();
    board.Press(0);
    ASSERT_TRUE(EcsFactory::Has<IsMoving>(figure->Entity));
    const auto& config = board.Config();
    // The world point where the touch began is the origin for the travels below.
    const glm::vec3 s = EcsFactory::Get<StartMovePosition>(figure->Entity).Value;
    EXPECT_NEAR(s.y, 0.0F, 1e-3F) << "the touch's world point lies on the board";
    EXPECT_FLOAT_EQ(board.View(figure).GetTransform().GetLocalScale().x, config.CellSize.x);
    struct Case {
        glm::vec3 Travel;
        // Relative to the touch's start in x and z, with y taken as it is. At rest the figure sits
        // 0.5 up and 1 forward. Travel of 2 sideways gives 2 x 1.1 = 2.2, 2 forward gives 1 + 2.2
        // = 3.2, and 2 back gives 1 - 2 = -1.
        glm::vec3 Expected;
    };
    // With the defaults: sideways travel pulls 10 % more, forward travel too, travel back does not.
    for (const Case& c : {Case{{2, 0, 0}, {2.2F, 0.5F, 1}}, Case{{0, 0, 2}, {0, 0.5F, 3.2F}},
                          Case{{0, 0, -2}, {0, 0.5F, -1}}}) {
        board.finger->Move(board.Screen(s + c.Travel));
        board.Frame(12);
        const glm::vec3 at = board.View(figure).GetTransform().GetPosition() - glm::vec3(s.x, 0, s.z);
        EXPECT_NEAR(at.x, c.Expected.x, 0.02F);
        EXPECT_NEAR(at.y, c.Expected.y, 0.02F);
        EXPECT_NEAR(at.z, c.Expected.z, 0.02F);
    }
}

TEST_F(DragTest, ATapAFilledCellUnderAPartOrAPartPastTheEdgeSendTheFigureBack) {
    const auto figure = Ready();
    const auto& shape = board.View(figure).GetFigureSize();
    struct Case {
        const char* Name;
        // The cell under the shape's origin as row and column; a negative row means that the
        // finger does not move, which makes the tap.
        glm::ivec2 Origin;
        bool FillUnderFirstPart;
    };
    for (const Case& c : {Case{"tap", {-1, -1}, false}, Case{"over a filled cell", {2, 0}, true},
                          Case{"past the edge", {2, 8 - shape.MaxColumnCoord}, false}}) {
        SCOPED_TRACE(c.Name);
        // The cell is filled before the drag, so the figure arrives over a place already taken.
        // For the edge case the origin column is 8 - MaxColumnCoord, which puts the last part on
        // column 8, one past the grid.
        if (c.FillUnderFirstPart) board.Fill(c.Origin.x + shape.Coords[0].x, c.Origin.y + shape.Coords[0].y);
        board.Press(0);
        if (c.Origin.x >= 0) board.DragOriginTo(figure, c.Origin.x, c.Origin.y);
        // Counted after the test's own fill, so a difference after the lift could come just from
        // the figure.
        const int filled = board.FilledCount();
        board.Lift();
        EXPECT_FALSE(EcsFactory::Has<IsMoving>(figure->Entity));
        EXPECT_EQ(board.FigureIn(0), figure);
        EXPECT_EQ(board.View(figure).GetTransform().GetPosition(), board.SpawnPoint(0));
        EXPECT_EQ(board.FilledCount(), filled);
    }
}

// The pick-up is served a frame after the touch began; with the finger gone by then no drag starts.
TEST_F(DragTest, APickUpWithTheFingerGoneLeavesTheFigureInItsSlot) {
    const auto figure = Ready();
    // Raised by hand with no press, so there is no finger to follow when the request is served.
    QuadrelRequests::StartMoveFigureRequest(figure, board.World());
    board.Frame();
    EXPECT_EQ(CountOf(board, StartMoveFigureRequest{}), 0) << "the request is consumed";
    EXPECT_FALSE(EcsFactory::Has<IsMoving>(figure->Entity));
    EXPECT_EQ(board.FigureIn(0), figure);
}

// A touch that begins over an interface element picks nothing up.
TEST_F(DragTest, NoPickUpOverTheInterface) {
    const auto figure = Ready();
    auto& canvas = board.app->Scenes().GetActiveScene()->CreateObject("Cover");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::RectTransform>();
    auto& cover = canvas.CreateChild("Panel");
    // Stretched over its parent, the panel lies under the finger wherever the slot appears on the
    // screen.
    cover.AddComponent<engine::ui::RectTransform>().Stretch();
    cover.AddComponent<engine::ui::Image>();
    board.Press(0);
    EXPECT_FALSE(EcsFactory::Has<IsMoving>(figure->Entity));
    board.Lift();
    // With the cover hidden the same press works, which shows that the cover alone held it back.
    canvas.SetActive(false);
    board.Press(0);
    EXPECT_TRUE(EcsFactory::Has<IsMoving>(figure->Entity));
}

TEST_F(DragTest, NoPickUpDuringTheSpawnFlight) {
    const auto figure = Ready();
    // The flight from Ready is over, so its tag is put back by hand to stand for one still
    // running.
    EcsFactory::GetOrCreate<IsAnimating<Figure>>(figure->Entity);
    board.Press(0);
    EXPECT_FALSE(EcsFactory::Has<IsMoving>(figure->Entity));
    board.Lift();
    EcsFactory::Del<IsAnimating<Figure>>(figure->Entity);
    board.Press(0);
    EXPECT_TRUE(EcsFactory::Has<IsMoving>(figure->Entity)) << "after the flight the same touch picks it up";
}

// Just two shapes can appear, a single cell and a horizontal pair, so the number of parts tells
// which one a slot holds.
struct PlacementTest : testing::Test {
    QuadrelScene board{"placement", true, QuadrelScene::Figures({"Quadrels/Figures/Single", "Quadrels/Figures/Bar2H"})};

    // Row 3 and column 5 lack only their crossing cell; two more cells lie outside both.
    void LeaveTheCrossingFree() {
        // Leaves (3, 5) open by skipping column 5 in the row and row 3 in the column. That fills 7
        // + 7 cells, and the two outside make 16.
        for (int i = 0; i < 8; ++i) {
            if (i != 5) board.Fill(3, i);
            if (i != 3) board.Fill(i, 5);
        }
        board.Fill(0, 0);
        board.Fill(6, 6);
    }
    // Down on the slot, the shape's first cell over (row, column), the finger lifted.
    void Place(int slot, int row, int column) {
        const auto figure = board.FigureIn(slot);
        board.Press(slot);
        board.DragOriginTo(figure, row, column);
        // As many marked cells as parts means that the whole shape hovers over free cells. If this
        // fails, ASSERT leaves this helper alone and the calling test goes on.
        ASSERT_EQ(board.World().Filter<CanCompleteCell>().End().GetEntitiesCount(),
                  static_cast<int>(board.View(figure).Parts().size()));
        board.finger->Up();
        // The touch's last phase still has its point; the placement comes the frame after.
        board.Frame(2);
    }
    // The slot whose figure has that many parts.
    int SlotWith(std::size_t parts) {
        // Takes the lowest matching slot, or -1 if there is none, which Ready uses as its loop
        // condition.
        for (int slot = 0; slot < 3; ++slot) {
            if (board.FigureIn(slot) && board.View(board.FigureIn(slot)).Parts().size() == parts) return slot;
        }
        return -1;
    }
    // Must run before cells are filled or experience is noted, because its own placements go
    // through the same system.
    void Ready(std::size_t parts) {
        // Enough tries give a slot with the wanted figure; slots keep refilling.
        board.GiveBlocks(60);
        board.Spawn();
        board.LookAtBoard();
        // A placement request without a drag fills no cell but frees slot 0, and the refill draws
        // another figure for one block. Running out of blocks ends the loop, and the assertion
        // below then reports that the shape never came.
        while (SlotWith(parts) < 0 && board.Blocks() > 0) {
            QuadrelRequests::PlaceFigureToFieldRequest(board.FigureIn(0), board.World());
            board.Frame(3);
        }
        // A figure that has just come may still be flying in from the block counter.
        board.Frame(static_cast<int>(board.Config().SpawnFigureAnimationTime * 60) + 2);
        ASSERT_GE(SlotWith(parts), 0);
    }
    float Exp() { return board.Resolve<Core::PlayerLevels::ExpService>().GetExp(); }
    float PlaceFigureExp() {
        return board.Resolve<Infrastructure::AssetProvider>().Settings().PlayerLevelsConfig->PlaceFigureExp;
    }
};

TEST_F(PlacementTest, TheLastGapOfARowAndAColumnClearsBothTheCrossingCellOnceWithOneRequest) {
    auto& world = board.World();
    Ready(1);
    LeaveTheCrossingFree();
    const float exp = Exp();
    const int slot = SlotWith(1);
    const auto figure = board.FigureIn(slot);
    Place(slot, 3, 5);
    // The placed figure's entity may already be gone, so the tag is read just while the entity is
    // valid.
    EXPECT_TRUE(!EcsFactory::IsValid(figure) || EcsFactory::Has<WasPlace>(figure->Entity));
    EXPECT_EQ(board.FigureIn(slot), nullptr) << "the slot is free in the frame of the placement";
    // The line collector takes the one request in the same frame: one clear of both lines.
    const float lineExp = std::trunc(board.Resolve<Infrastructure::AssetProvider>().Settings().PlayerLevelsConfig->CollectLineExp);
    EXPECT_FLOAT_EQ(Exp() - exp, PlaceFigureExp() + 2 * lineExp);
    EXPECT_EQ(world.Filter<StartLineCollectorRequest>().End().GetEntitiesCount(), 0);
    EXPECT_EQ((world.Filter<LineCollector, IsActive>().End().GetEntitiesCount()), 1);
    // The 16 cells and the placed one make 17. The row and the column share a cell and so clear 8
    // + 8 - 1 = 15.
    EXPECT_EQ(board.FilledCount(), 2) << "only the cells outside the lines stay filled";
    EXPECT_TRUE(board.CellHas<IsCompletedCell>(0, 0));
    // Clearing moves a cell on by one background. The crossing cell belongs to both lines and
    // would stand at 2 if it were handled once for each.
    EXPECT_EQ(EcsFactory::Get<CellLayerMaterialIndex>(board.CellAt(3, 5), world).Value, 1) << "cleared once";
    EXPECT_EQ(EcsFactory::Get<CellLayerMaterialIndex>(board.CellAt(3, 0), world).Value, 1);
    EXPECT_EQ(EcsFactory::Get<CellLayerMaterialIndex>(board.CellAt(0, 0), world).Value, 0);
    EXPECT_EQ(CountOf(board, CanCollectBonusesRequest{}), 0) << "served by the bonuses in the same pass";
    EXPECT_EQ(CountOf(board, WasPlaceFigureToField{}), 1);
    board.Frame();
    EXPECT_EQ(CountOf(board, WasPlaceFigureToField{}), 0) << "the event lives one frame";
}

TEST_F(PlacementTest, APlacementCompletingNothingPaysAsksForFiguresAndNothingElse) {
    auto& world = board.World();
    Ready(2);
    const float exp = Exp();
    // The pair's first part goes to (6, 1) and its second to (6, 2), which leaves row 6 far from
    // complete.
    Place(SlotWith(2), 6, 1);
    EXPECT_TRUE(board.CellHas<IsCompletedCell>(6, 1));
    EXPECT_TRUE(board.CellHas<IsCompletedCell>(6, 2));
    EXPECT_EQ(board.FilledCount(), 2);
    EXPECT_FLOAT_EQ(Exp() - exp, PlaceFigureExp());
    EXPECT_EQ(world.Filter<StartLineCollectorRequest>().End().GetEntitiesCount(), 0);
    EXPECT_EQ(CountOf(board, CanCollectBonusesRequest{}), 0);
    // The request for new figures is still waiting at this point, and the slot is filled in a
    // later frame.
    EXPECT_EQ(CountOf(board, TrySpawnFigureRequest{}), 1);
    EXPECT_EQ(CountOf(board, WasPlaceFigureToField{}), 1);
    // The filled view shows the figure's sprite.
    const auto* cell = EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(6, 1), world).Value.Get();
    EXPECT_TRUE(cell->CompletedView->IsActiveSelf());
    EXPECT_FALSE(cell->CompletedViewRenderer->SpriteName.empty());
}

} // namespace
