/*
 * Checks what follows when whole lines are cleared: the payout, the explosions, the praise text,
 * the shake and the half second in which input rests. Complete fills lines and raises the request
 * that a placement would raise, and the next frame serves it. The text and the shake are also
 * tested by calling the collector directly with a line count. The lookups at the top reach the
 * collector, its explosions and the open window's texts through the scene.
 */
#include "Core/Quadrels/LineCollectors/LineCollector.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Shakes/ShakeEffectSystem.h"
#include "Core/UI/Quadrels/UIQuadrelTexts.h"
#include "Infrastructure/AssetProvider.h"
#include "UI/UIMainService.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace QuadrelTesting;
using Core::Shakes::ShakeIntensityType;

// Returns the first match. It throws when there is none, since a reference has no empty value to
// hand back.
MonoLineCollector& Collector(QuadrelScene& board) {
    auto& world = board.World();
    for (const engine::ecs::Entity e : world.Filter<LineCollector, MonoLineCollectorHolder>().End()) {
        return *world.GetPool<MonoLineCollectorHolder>().Get(e).Value.Get();
    }
    throw std::logic_error("no line collector");
}

bool CollectorActive(QuadrelScene& board) {
    return board.World().Filter<LineCollector, IsActive>().End().GetEntitiesCount() > 0;
}

// Objects marked for destruction can still be found in the scene, so they are left out and the
// list holds just the explosions still running.
std::vector<LineExplosion*> Explosions(QuadrelScene& board) {
    std::vector<LineExplosion*> found;
    for (auto* e : Common::Utils::Helper::FindOfType<LineExplosion>(board.app->Scenes())) {
        if (!e->GetObject().IsPendingDestroy()) found.push_back(e);
    }
    return found;
}

Core::UI::UIQuadrelTexts& Texts(QuadrelScene& board) {
    Core::UI::IGetQuadrelTexts* holder = nullptr;
    EXPECT_TRUE(board.Resolve<UI::UIMainService>().TryGetOpen(holder));
    return *holder->GetQuadrelTexts();
}

// The settings hand the config out as const, so the cast changes the loaded object itself. Call it
// before the clear that is to be paid by it.
void SetCollectLineExp(QuadrelScene& board, float exp) {
    const auto& levels = board.Resolve<Infrastructure::AssetProvider>().Settings().PlayerLevelsConfig;
    const_cast<Core::PlayerLevels::PlayerLevelsConfig&>(*levels).CollectLineExp = exp;
}

// Fills the given rows and columns whole and asks for the clear, as a placement does.
void Complete(QuadrelScene& board, std::initializer_list<int> rows, std::initializer_list<int> columns) {
    for (const int r : rows) {
        for (int c = 0; c < 8; ++c) board.Fill(r, c);
    }
    for (const int c : columns) {
        for (int r = 0; r < 8; ++r) board.Fill(r, c);
    }
    // This just leaves a request; nothing is cleared or paid until the caller steps a frame.
    QuadrelRequests::TryCompleteLinesRequest(board.World());
}

TEST(MonoLineCollector, ALinePaysTheTruncatedExperiencePerLineAndBurstsRowsAlongAndColumnsAcross) {
    struct Case {
        const char* Name;
        std::initializer_list<int> Rows;
        std::initializer_list<int> Columns;
        double Exp;
        int Explosions;
    };
    // A value of 1.7 pays 1 for one line. Two lines pay 1 + 1 = 2, whereas cutting the sum of 3.4
    // would give 3.
    for (const Case& c : {Case{"one row", {2}, {}, 1, 1}, Case{"a row and a column", {2}, {5}, 2, 2}}) {
        SCOPED_TRACE(c.Name);
        QuadrelScene board("line-exp", true);
        SetCollectLineExp(board, 1.7F);
        const double before = board.Resolve<Core::PlayerLevels::ExpService>().GetExp();
        Complete(board, c.Rows, c.Columns);
        board.Frame();
        EXPECT_DOUBLE_EQ(board.Resolve<Core::PlayerLevels::ExpService>().GetExp() - before, c.Exp);
        EXPECT_EQ(board.FilledCount(), 0) << "the lines are emptied at once";
        EXPECT_TRUE(CollectorActive(board));
        const auto explosions = Explosions(board);
        ASSERT_EQ(static_cast<int>(explosions.size()), c.Explosions);
        // The row's bar lies along x; the column's sparks are turned a quarter round.
        const glm::vec2 row = ProxyQuadrel::GetLineSize(true, board.Config());
        // The row's explosion comes first in the list. Its full size is the line's size plus the
        // padding, and the thin form scales the padded height down.
        EXPECT_FLOAT_EQ(explosions[0]->TargetSize().x, row.x + explosions[0]->Padding);
        EXPECT_FLOAT_EQ(explosions[0]->ThinSize().y, (row.y + explosions[0]->Padding) * explosions[0]->MinSizeScale);
        if (c.Explosions == 2) {
            const glm::vec3 euler = glm::degrees(glm::eulerAngles(explosions[1]->ParticleTransforms[0]->GetLocalRotation()));
            EXPECT_NEAR(euler.z, 90, 1e-3);
            const glm::vec3 first = glm::degrees(glm::eulerAngles(explosions[0]->ParticleTransforms[0]->GetLocalRotation()));
            EXPECT_NEAR(first.z, 0, 1e-3);
        }
        // Each explosion goes after three steps of its animation.
        board.Frame(30);
        EXPECT_TRUE(Explosions(board).empty());
    }
}

TEST(MonoLineCollector, OneLineCheersGoodByChanceAndMoreLinesAlwaysPerfect) {
    struct Case {
        int Lines;
        float Draw; // ignored for more than one line
        bool Good;
        bool Perfect;
    };
    // The chance 0.5 includes a draw of exactly 0.5.
    for (const Case& c : {Case{1, 0.5F, true, false}, Case{1, 0.51F, false, false}, Case{2, 1, false, true},
                          Case{0, 0, false, false}}) {
        SCOPED_TRACE(c.Lines);
        // A fresh scene for each case, because an animator left in its state by one case would
        // spoil the next.
        QuadrelScene fresh("line-text-case", true);
        auto& freshCollector = Collector(fresh);
        auto& freshTexts = Texts(fresh);
        engine::core::ScriptedRandom draws;
        // A draw is supplied for a single line alone. The check that the list is empty afterwards
        // proves that it was used, and the other counts are decided without one.
        if (c.Lines == 1) draws.PushFloat(c.Draw);
        {
            engine::core::ScopedRandomSource scoped(draws);
            freshCollector.TryShowUIText(c.Lines);
        }
        EXPECT_TRUE(draws.Empty());
        EXPECT_EQ(freshTexts.GoodTextAnimator()->IsInState(freshTexts.GoodTextAnimationName()), c.Good);
        EXPECT_EQ(freshTexts.PerfectTextAnimator()->IsInState(freshTexts.PerfectTextAnimationName()), c.Perfect);
    }
}

TEST(MonoLineCollector, TheShakeIsTheEntryForTheLineCountCappedAtTheLast) {
    struct Case {
        int Lines;
        std::vector<ShakeIntensityType> List;
        ShakeIntensityType Expected; // Unknown: no request
    };
    // The entry is picked by the line count less one: 1 line takes Light, 2 take Medium, and 5 are
    // capped at the third entry, Heavy. No lines or an empty list ask for nothing.
    const std::vector<ShakeIntensityType> three{ShakeIntensityType::Light, ShakeIntensityType::Medium,
                                                ShakeIntensityType::Heavy};
    const Case cases[] = {
        {1, three, ShakeIntensityType::Light},
        {2, three, ShakeIntensityType::Medium},
        {5, three, ShakeIntensityType::Heavy},
        {1, {}, ShakeIntensityType::Unknown},
        {0, three, ShakeIntensityType::Unknown},
    };
    QuadrelScene board("line-shake", true);
    auto& collector = Collector(board);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        // A copy takes the case's list, so the board's own config stays as it was for the cases
        // that follow.
        QuadrelConfig config = board.Config();
        config.LineCollectorShakeIntensities = c.List;
        auto& world = board.World();
        collector.TryShakeEffect(c.Lines, config);
        std::vector<ShakeIntensityType> requested;
        auto& requests = world.Filter<Core::Shakes::ShakeRequest, Core::Shakes::ShakeIntensity>().End();
        for (const engine::ecs::Entity e : requests) requested.push_back(world.GetPool<Core::Shakes::ShakeIntensity>().Get(e).Value);
        if (c.Expected == ShakeIntensityType::Unknown) {
            EXPECT_TRUE(requested.empty());
        } else {
            EXPECT_EQ(requested, std::vector<ShakeIntensityType>{c.Expected});
        }
        // Without this frame the request would still be there and be counted in the next case, as
        // the scene is shared.
        board.Frame(); // the shake system takes the request
    }
}

// For the half second of real time, even with the game's time stopped, input rests and the end
// button stays away; then the cleared cells refresh, a bonus refill is asked and hints count again.
TEST(MonoLineCollector, InputRestsForHalfASecondOfRealTimeThenTheBoardRefreshesAndHintsCountAgain) {
    // No bonus on the board: a full one keeps the refill request in sight (a bonus on the cleared
    // row would be paid and the request served at once).
    const auto figures = QuadrelScene::Figures({"Quadrels/Figures/Single"});
    QuadrelScene board("line-lock", true, [&figures](nlohmann::json& config) {
        figures(config);
        config["MaxBonusCount"] = 0;
    });
    board.GiveBlocks(3);
    board.Spawn();
    board.LookAtBoard();
    auto& hints = board.Resolve<QuadrelHintService>();
    // A hint is already showing, so the test can see that the clear ends it and starts the waiting
    // time anew.
    hints.StartHint();
    ASSERT_TRUE(hints.IsDuringHint());
    auto& locks = board.Resolve<Common::Ecs::Inputs::PlayerInputProvider>().InputLocks();
    Complete(board, {6}, {});
    // Stopped before the clear begins, so the whole wait runs at time scale 0 and could not end if
    // it counted game time.
    engine::core::Time::SetTimeScale(0);
    board.Frame();
    EXPECT_EQ(locks.size(), 1U);
    EXPECT_TRUE(CollectorActive(board));
    const auto figure = board.FigureIn(0);
    board.Press(0);
    EXPECT_FALSE(EcsFactory::Has<IsMoving>(figure->Entity)) << "nothing is picked up meanwhile";
    board.Lift();
    board.Frame(20); // 25 frames of 1/60 s in all
    EXPECT_TRUE(CollectorActive(board));
    // 25 frames are 0.417 s, inside the half second; these 8 make 33 frames, or 0.55 s, and end
    // it.
    board.Frame(8);
    // The scale is static state shared by the whole program, so it is put back before anything
    // else relies on moving time.
    engine::core::Time::SetTimeScale(1);
    EXPECT_TRUE(locks.empty());
    EXPECT_FALSE(CollectorActive(board));
    EXPECT_FALSE(hints.IsDuringHint());
    EXPECT_TRUE(hints.PlaceFigureHintTimer().IsWait());
    EXPECT_GT(board.World().Filter<SpawnBonusRequest>().End().GetEntitiesCount(), 0);
    board.Press(0);
    EXPECT_TRUE(EcsFactory::Has<IsMoving>(figure->Entity)) << "the figure can be picked up again";
}

// A second clear while one runs holds the same token twice; each end lets one go.
TEST(MonoLineCollector, TwoClearsAtOnceHoldTheLockTwiceAndEachEndLetsOneGo) {
    QuadrelScene board("line-twice", true);
    auto& locks = board.Resolve<Common::Ecs::Inputs::PlayerInputProvider>().InputLocks();
    Complete(board, {1}, {});
    // The second clear begins 10 frames after the first, so the two waits overlap but end apart.
    board.Frame(10);
    Complete(board, {4}, {});
    board.Frame();
    ASSERT_EQ(locks.size(), 2U);
    // Both entries are equal, so an end must remove a single entry; removing all equal ones would
    // free the input too early.
    EXPECT_EQ(locks[0], locks[1]);
    // The first clear has now run for more than 30 frames and has let go, while the second stands
    // at about 22 frames, or 0.37 s.
    board.Frame(22);
    EXPECT_EQ(locks.size(), 1U);
    // Twelve more frames bring the second clear to about 34, past its half second, and the last
    // lock goes.
    board.Frame(12);
    EXPECT_TRUE(locks.empty());
    EXPECT_FALSE(CollectorActive(board));
}

} // namespace
