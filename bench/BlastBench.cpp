// The board inside the real gameplay scene in the frame a dragged bomb is let go over 9 filled
// cells with a bonus among them: the special-figure steps, the clearing, and the figure
// collector's start and payout.
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Ecs/ViewComponents.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorComponents.h"
#include "Core/Quadrels/FigureCollectors/MonoFigureCollector.h"
#include "Core/Quadrels/ProxyQuadrel.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFeature.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Core/Quadrels/Blasts/BlastFactory.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"
#include "bench/BoardScene.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/RoutineHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Core::Quadrels;
using Common::Ecs::EcsFactory;

// The board with its run pass, and the figure collector's routine host.
struct BombBoard : bench::BoardScene {
    BombBoard() : BoardScene("tb-special-figure-bench") {
        // The base constructor has already launched the scene and set world, which the pass is
        // built over.
        MakeBoardPass();
        engine::ecs::Entity collector = 0;
        static_cast<void>(EcsFactory::TryGetFirstEntity(world->Filter<FigureCollectors::MonoFigureCollectorHolder>().End(), collector));
        // The host is borrowed from the scene's collector and may be null if its object has none,
        // which is why the benchmark tests it before use.
        collectorRoutines = EcsFactory::Get<FigureCollectors::MonoFigureCollectorHolder>(collector, *world)
                                .Value->GetObject()
                                .GetComponent<engine::scene::RoutineHost>();
    }

    // A bomb held over cell (3, 4) by a finger just lifted.
    void HoldBombOver(int row, int column) {
        const auto& config = container->Resolve<Core::Levels::LevelService>().GetQuadrelConfig();
        const auto* field = EcsFactory::Get<MonoQuadrelFieldHolder>(container->Resolve<QuadrelFieldProvider>().Entity->Entity)
                                .Value.Get();
        // Worked out from the field's centre point and the level's config, so the bomb lands on
        // the cell whatever the field's place or cell size.
        const glm::vec3 cell = ProxyQuadrel::GetCellPosition(
            ProxyQuadrel::GetStartCellPosition(field->CenterPoint->GetPosition(), config), row, column, config);
        // Made at 0, 0 and then moved: x and z come from the cell, while y is set to 0.5.
        const engine::ecs::Entity bomb =
            container->Resolve<SpecialFigures::SpecialFigureFactory>().CreateSpecialFigure(config.BombConfig.Get(), 0, 0);
        EcsFactory::Get<Common::Ecs::TransformComponent>(bomb, *world).Transform->SetPosition({cell.x, 0.5F, cell.z});
        // The marks of a drag are put on by hand and no touch is fed in, so the next pass meets a
        // figure that was being moved with no finger holding it.
        EcsFactory::GetOrCreate<IsMoving>(bomb, *world);
        EcsFactory::GetOrCreate<StartMovePosition>(bomb, *world);
        EcsFactory::GetOrCreate<StartMoveLerp>(bomb, *world);
    }

    engine::scene::RoutineHost* collectorRoutines = nullptr;
};

// Only the one pass over the systems is timed. The blast uses up the filled cells, the bonus and
// the bomb, so each iteration sets them up again and clears the leftovers with the timer paused.
void BM_QuadrelBombOverNineFilledCellsWithABonus(benchmark::State& state) {
    BombBoard board;
    auto& world = *board.world;
    auto& locks = board.container->Resolve<Common::Ecs::Inputs::PlayerInputProvider>().InputLocks();
    // What At(0, 0) returns serves as the bonus value in every iteration, so none has to be
    // spawned.
    const auto bonus = board.cells->At(0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // Rows 2 to 4 and columns 3 to 5 make the 3 by 3 block whose centre, (3, 4), also gets the
        // bonus and the bomb.
        for (int r = 2; r <= 4; ++r) {
            for (int c = 3; c <= 5; ++c) EcsFactory::GetOrCreate<IsCompletedCell>(board.Cell(r, c), world);
        }
        EcsFactory::GetOrCreate<HasBonus>(board.Cell(3, 4), world).Value = bonus;
        board.HoldBombOver(3, 4);
        state.ResumeTiming();
        board.systems->Run();
        state.PauseTiming();
        // Checks the centre cell alone. The error stops further iterations, but the clean-up below
        // still runs for this one.
        if (EcsFactory::Has<IsCompletedCell>(board.Cell(3, 4), world)) state.SkipWithError("the bomb cleared nothing");
        // The scene's own frame takes the bomb away; the collector's wait and the requests nobody
        // reads yet go too.
        board.app->RunFrame(1.0F / 60.0F);
        // A payout routine left waiting would go on in later iterations' frames and change what
        // they measure.
        if (board.collectorRoutines != nullptr) board.collectorRoutines->StopAll();
        // Locks taken during the blast would otherwise carry over into the next iteration.
        locks.clear();
        // Ids of deleted entities are still within the count, hence the alive test before any
        // component is asked for. An entity with any one of the three requests is deleted whole;
        // left alone, they would pile up with each iteration.
        for (engine::ecs::Entity e = 0; e < world.GetEntitiesCount(); ++e) {
            if (!world.IsEntityAlive(e)) continue;
            if (EcsFactory::Has<CanCollectBonusesRequest>(e, world) || EcsFactory::Has<SpawnBonusRequest>(e, world) ||
                EcsFactory::Has<TrySpawnFigureRequest>(e, world)) {
                world.DelEntity(e);
            }
        }
        // Takes the mark of a finished bonus off the centre cell, so that the next bonus there
        // starts from the same state.
        EcsFactory::Del<WasCompleteBonus>(board.Cell(3, 4), world);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuadrelBombOverNineFilledCellsWithABonus);

} // namespace
