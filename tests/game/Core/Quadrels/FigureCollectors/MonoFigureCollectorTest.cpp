/*
 * Calls StartCollect on a full board scene and checks what a clear leaves behind: paid experience,
 * a timed input lock, and request entities for cell views, a bonus refill and effects. Collector
 * builds the scene and finds the view under test through its holder entity. What must happen at
 * once is read before a frame runs; Frame then steps the scene by 1/60 s until the lock goes.
 */
#include "Core/Quadrels/FigureCollectors/MonoFigureCollector.h"

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorComponents.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace QuadrelTesting;
using Core::Quadrels::FigureCollectors::MonoFigureCollector;
using Core::Quadrels::FigureCollectors::MonoFigureCollectorHolder;
using Core::Quadrels::SpecialFigures::BombData;
using Core::Quadrels::SpecialFigures::RocketData;
using Core::Quadrels::SpecialFigures::SpecialFigureType;
using Common::Ecs::Effects::SpawnEffectRequest;

// One scene with the collector found in it. The lookup uses EXPECT because gtest's ASSERT macros
// return from the function and cannot stand in a constructor.
struct Collector {
    explicit Collector(const std::string& name) : board(name, true) {
        engine::ecs::Entity entity = 0;
        EXPECT_TRUE(EcsFactory::TryGetFirstEntity(board.World().Filter<MonoFigureCollectorHolder>().End(), entity));
        view = EcsFactory::Get<MonoFigureCollectorHolder>(entity, board.World()).Value.Get();
    }
    int Exp() { return board.Resolve<Core::PlayerLevels::ExpService>().GetExp(); }
    bool Locked() { return board.Resolve<Common::Ecs::Inputs::PlayerInputProvider>().IsLocked(); }
    // Returns copies, so a test can go on reading the effects whatever later happens to the
    // request entities.
    std::vector<SpawnEffectRequest> Effects() {
        std::vector<SpawnEffectRequest> effects;
        auto& world = board.World();
        for (const engine::ecs::Entity e : world.Filter<SpawnEffectRequest>().End().GetRawEntities()) {
            effects.push_back(world.GetPool<SpawnEffectRequest>().Get(e));
        }
        return effects;
    }

    QuadrelScene board;
    MonoFigureCollector* view = nullptr;
};

// The experience comes at once; the cleared cells hide at once and show their next background once
// the input, locked meanwhile, is free again.
TEST(MonoFigureCollector, ABombsClearPaysAtOnceAndLocksTheInputForHalfASecond) {
    Collector collector("collector-bomb");
    auto& board = collector.board;
    ASSERT_NE(collector.view, nullptr);
    EXPECT_FLOAT_EQ(collector.view->CollectTime(), 0.5F);
    std::vector<PackedEntityPtr> cells;
    for (int c = 0; c < 5; ++c) {
        cells.push_back(board.Cells().At(1, c));
        // Columns 0 to 4 get background 2 while 5 to 7 keep 0, so the last loop can tell refreshed
        // cells from untouched ones.
        EcsFactory::Get<CellLayerMaterialIndex>(board.CellAt(1, c), board.World()).Value = 2;
    }
    const int before = collector.Exp();
    const glm::vec3 at{1, 0.5F, -2};
    // The payout is the amount passed in, 10, and does not follow from the five cells.
    collector.view->StartCollect(at, 10, cells, SpecialFigureType::Bomb, std::make_shared<BombData>());
    EXPECT_EQ(collector.Exp(), before + 10);
    EXPECT_TRUE(collector.Locked());
    EXPECT_TRUE(board.CellHas<UpdateCompletedCellView>(1, 0));
    EXPECT_FALSE(EcsFactory::Get<UpdateCompletedCellView>(board.CellAt(1, 0), board.World()).IsActive);
    EXPECT_EQ(board.World().Filter<SpawnBonusRequest>().End().GetEntitiesCount(), 1) << "a bonus refill is asked for";
    const auto effects = collector.Effects();
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0].Data, board.Config().BombEffect);
    EXPECT_EQ(effects[0].SpawnPoint, at);
    // 28 frames are 0.467 s, just short of the 0.5 s; 4 more make 0.533 s and must free the input.
    board.Frame(28);
    EXPECT_TRUE(collector.Locked());
    board.Frame(4);
    EXPECT_FALSE(collector.Locked());
    const auto& materials = board.Config().CellLayerMaterials;
    for (int c = 0; c < 8; ++c) {
        const auto* cell = EcsFactory::Get<MonoQuadrelCellHolder>(board.CellAt(1, c), board.World()).Value.Get();
        EXPECT_EQ(cell->Renderer->SharedMaterial, materials[c < 5 ? 2 : 0].Get()) << c;
    }
}

TEST(MonoFigureCollector, ABombOverEmptyCellsPaysNothingAndStillLocks) {
    Collector collector("collector-empty");
    const int before = collector.Exp();
    collector.view->StartCollect({0, 0.5F, 0}, 0, {}, SpecialFigureType::Bomb, std::make_shared<BombData>());
    EXPECT_EQ(collector.Exp(), before);
    EXPECT_TRUE(collector.Locked());
    EXPECT_EQ(collector.Effects().size(), 1U);
    collector.board.Frame(32);
    EXPECT_FALSE(collector.Locked());
}

// Two effects at the same spot, the second a quarter turn about the vertical; one flag, one effect.
TEST(MonoFigureCollector, ARocketPlaysAnEffectForEachOfItsDirections) {
    const struct {
        bool Vertical;
        bool Horizontal;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        // A scene for each case keeps the effect requests of one rocket out of the next one's
        // count.
        Collector collector("collector-rocket-" + std::to_string(index++));
        collector.view->StartCollect({2, 0.5F, 1}, 0, {}, SpecialFigureType::Rocket,
                                     std::make_shared<RocketData>(c.Vertical, c.Horizontal));
        const auto effects = collector.Effects();
        ASSERT_EQ(effects.size(), (c.Vertical ? 1U : 0U) + (c.Horizontal ? 1U : 0U));
        const glm::quat turned = glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0));
        // The upright effect comes first when both flags are set; with Horizontal alone the turned
        // one is the first and sole entry.
        const glm::quat expected = c.Vertical ? glm::quat(1, 0, 0, 0) : turned;
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(effects[0].Rotation, expected)), 1.0F, 1e-5F);
        if (c.Vertical && c.Horizontal) {
            EXPECT_NEAR(std::abs(glm::dot(effects[1].Rotation, turned)), 1.0F, 1e-5F);
        }
        for (const auto& effect : effects) EXPECT_EQ(effect.Data, collector.board.Config().RocketEffect);
    }
}

TEST(MonoFigureCollector, AnUnknownKindThrowsAfterThePayout) {
    Collector collector("collector-unknown");
    const int before = collector.Exp();
    // The points are added before the kind is rejected and the lock comes later, so the throw
    // leaves 3 points paid and the input free.
    EXPECT_THROW(collector.view->StartCollect({0, 0, 0}, 3, {}, SpecialFigureType::Unknown, nullptr), std::out_of_range);
    EXPECT_EQ(collector.Exp(), before + 3);
    EXPECT_FALSE(collector.Locked());
}

} // namespace
