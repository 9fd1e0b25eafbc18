// The board inside the real gameplay scene: the no-moves test on a board where nothing fits (every
// start is tried), against a plain scan of a grid of flags, and the board's whole pass in the frame
// of a placement that completes a row and a column; and a hint's choice on a board no line can finish.
#include "Common/Configs/DebugConfig.h"
#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/Quadrels/FigureFactory.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/InteractObjects/InteractObjectSystems.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFeature.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelRequests.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"
#include "bench/BoardScene.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Core::Quadrels;
using Common::Ecs::EcsFactory;

using bench::BoardScene;


FigureSize Shape(std::initializer_list<glm::ivec2> coords) {
    FigureSize size;
    for (const glm::ivec2& c : coords) {
        size.Coords.push_back(c);
        size.MaxRowCoord = std::max(size.MaxRowCoord, c.x);
        size.MaxColumnCoord = std::max(size.MaxColumnCoord, c.y);
    }
    return size;
}

// Every third row and column filled: no 3 x 3 square and no bar of five fits anywhere.
bool Blocked(int r, int c) { return r % 3 == 2 || c % 3 == 2; }

const std::array<FigureSize, 3>& Shapes() {
    static const std::array<FigureSize, 3> shapes{
        Shape({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}),
        Shape({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}),
        Shape({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
    };
    return shapes;
}

void BM_QuadrelCanPlaceAnyFigureNothingFits(benchmark::State& state) {
    BoardScene board("tb-quadrel-bench");
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) board.SetFilled(r, c, Blocked(r, c));
    }
    const auto& figures = board.container->Resolve<FigureService>();
    for (auto _ : state) {
        bool any = false;
        for (const FigureSize& shape : Shapes()) any = any || figures.CanAnyPlace(shape);
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_QuadrelCanPlaceAnyFigureNothingFits);

// The same test on a plain grid of flags: the floor the board's test is measured against.
void BM_QuadrelPlainGridScanNothingFits(benchmark::State& state) {
    std::array<std::array<bool, 8>, 8> filled{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) filled[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = Blocked(r, c);
    }
    benchmark::DoNotOptimize(filled);
    for (auto _ : state) {
        bool any = false;
        for (const FigureSize& shape : Shapes()) {
            for (int r = 0; r < 8 - shape.MaxRowCoord && !any; ++r) {
                for (int c = 0; c < 8 - shape.MaxColumnCoord && !any; ++c) {
                    bool fits = true;
                    for (const glm::ivec2& p : shape.Coords) {
                        fits = fits && !filled[static_cast<std::size_t>(r + p.x)][static_cast<std::size_t>(c + p.y)];
                    }
                    any = fits;
                }
            }
        }
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_QuadrelPlainGridScanNothingFits);

// Row 3 and column 5 lack only (3, 5); a figure's mark lies there and it is let go, with the other two
// slots holding figures too (every part of every figure casts its ray each pass). Figures come from
// a fixed seed.
void BM_QuadrelPlacementCompletingARowAndAColumn(benchmark::State& state) {
    BoardScene board("tb-quadrel-bench");
    board.MakeBoardPass();
    auto& world = *board.world;
    auto& factory = board.container->Resolve<FigureFactory>();
    std::vector<engine::ecs::Entity> slots;
    auto& slotFilter = world.Filter<FigureSlot>().End();
    for (const engine::ecs::Entity s : slotFilter.GetRawEntities()) slots.push_back(s);
    const engine::ecs::Entity slot = slots.back();
    engine::core::Random::Seed(7);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 8; ++i) {
            if (i != 5) board.SetFilled(3, i, true);
            if (i != 3) board.SetFilled(i, 5, true);
        }
        for (const engine::ecs::Entity s : slots) {
            if (!EcsFactory::Has<FigureHolder>(s, world)) factory.CreateFigure(s, false);
        }
        const auto figure = EcsFactory::Get<FigureHolder>(slot, world).Value;
        EcsFactory::GetOrCreate<CanCompleteCell>(board.Cell(3, 5), world);
        QuadrelRequests::PlaceFigureToFieldRequest(figure, world);
        state.ResumeTiming();
        board.systems->Run();
        state.PauseTiming();
        // The scene's own frame takes the placed figure away; the requests nobody reads yet go too.
        board.app->RunFrame(1.0F / 60.0F);
        for (engine::ecs::Entity e = 0; e < world.GetEntitiesCount(); ++e) {
            if (!world.IsEntityAlive(e)) continue;
            if (EcsFactory::Has<StartLineCollectorRequest>(e, world) || EcsFactory::Has<CanCollectBonusesRequest>(e, world) ||
                EcsFactory::Has<TrySpawnFigureRequest>(e, world)) {
                world.DelEntity(e);
            }
        }
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) board.SetFilled(r, c, false);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuadrelPlacementCompletingARowAndAColumn);

} // namespace

// A hint on a half-filled board of 2 x 2 blocks, filled and free in turn: no line can complete, so
// every start of the first figure that fits is scored. Contact logging off.
void BM_QuadrelStartHintNoLineCanComplete(benchmark::State& state) {
    BoardScene board("tb-quadrel-bench");
    auto& world = *board.world;
    const auto& settings = board.container->Resolve<Infrastructure::AssetProvider>().Settings();
    if (settings.DebugConfig) const_cast<Common::Configs::DebugConfig&>(*settings.DebugConfig).IsDebugHintContacts = false;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) board.SetFilled(r, c, (r / 2 + c / 2) % 2 == 0);
    }
    auto& factory = board.container->Resolve<FigureFactory>();
    engine::core::Random::Seed(11);
    for (const engine::ecs::Entity s : world.Filter<FigureSlot>().End().GetRawEntities()) {
        if (!EcsFactory::Has<FigureHolder>(s, world)) factory.CreateFigure(s, false);
    }
    auto& hints = board.container->Resolve<QuadrelHintService>();
    for (auto _ : state) {
        hints.StartHint();
        state.PauseTiming();
        hints.EndHint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuadrelStartHintNoLineCanComplete);
