// The run's state machine inside the real gameplay scene: an idle pass of its feature, and one
// applied transition with its entry hook and the removal of its request.
#include "Common/Ecs/Destroy/DestroySystems.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/CoreStateMachines/CoreStateMachineFeature.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/UI/UIRequests.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Core::CoreStateMachines;

// A started gameplay scene and a second copy of the machine's feature over its world, injected but
// not initialised, so the scene's own machine is the one it moves.
struct RunScene {
    RunScene() {
        engine::core::Log::SetConsoleEnabled(false);
        options.ResourcesDir = "resources";
        options.DataDir = std::filesystem::temp_directory_path() / "tb-run-bench";
        std::filesystem::remove_all(options.DataDir);
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) container = context->GetContainer();
        }
        auto& world = container->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
        auto& factory = container->Resolve<Infrastructure::ISystemFactory>();
        systems = std::make_unique<engine::ecs::Systems>(world);
        auto feature = factory.CreateFeature<CoreStateMachineFeature>();
        auto& all = feature->GetSystems();
        // Without its start system: the scene's machine exists already.
        for (std::size_t i = 1; i < all.size(); ++i) systems->Add(all[i]);
        systems->Add(std::make_shared<Common::Ecs::Destroy::DestroyEntitySystem>());
        // The run's interface consumes the button requests the hooks post.
        Common::Ecs::Features::Feature buttons;
        Common::Ecs::Features::ProxyFeature::DelHere<Core::UI::ShowUIStartBattleButtonRequest>(buttons, world);
        Common::Ecs::Features::ProxyFeature::DelHere<Core::UI::HideUIStartBattleButtonRequest>(buttons, world);
        Common::Ecs::Features::ProxyFeature::DelHere<Core::UI::ShowUIEndBattleButtonRequest>(buttons, world);
        Common::Ecs::Features::ProxyFeature::DelHere<Core::UI::HideUIEndBattleButtonRequest>(buttons, world);
        Common::Ecs::Features::ProxyFeature::Add(*systems, buttons);
        systems->Inject();
        service = &container->Resolve<CoreStateMachineService>();
        // Put the machine at the run-in, whatever its first pass made of it.
        auto& machines = world.Filter<CoreStateMachine>().End();
        machine = *machines.begin();
        world.GetPool<StartCoreState>().Del(machine);
        world.GetPool<ShowIntroductionState>().Del(machine);
        world.GetPool<CharacterRunState>().Del(machine);
        world.GetPool<CharacterRunState>().Add(machine);
        systems->Run();
    }
    ~RunScene() {
        systems.reset();
        app.reset();
        std::filesystem::remove_all(options.DataDir);
    }

    engine::app::ApplicationOptions options;
    std::unique_ptr<engine::app::Application> app;
    engine::di::Container* container = nullptr;
    std::unique_ptr<engine::ecs::Systems> systems;
    CoreStateMachineService* service = nullptr;
    engine::ecs::Entity machine = 0;
};

void BM_CoreStateMachineIdlePass(benchmark::State& state) {
    RunScene run;
    for (auto _ : state) run.systems->Run();
}
BENCHMARK(BM_CoreStateMachineIdlePass);

// The board's round: seven transitions, each posted and applied in its own pass.
void BM_CoreStateMachineAppliedTransition(benchmark::State& state) {
    RunScene run;
    using Post = void (*)(const CoreStateMachineService&);
    const Post cycle[] = {
        [](const CoreStateMachineService& s) { s.ChangeState<CharacterRunState, EnemyRunState>(); },
        [](const CoreStateMachineService& s) { s.ChangeState<EnemyRunState, StartAutoBattleState>(); },
        [](const CoreStateMachineService& s) { s.ChangeState<StartAutoBattleState, AutoBattleState>(); },
        [](const CoreStateMachineService& s) { s.ChangeState<AutoBattleState, EndAutoBattleState>(); },
        [](const CoreStateMachineService& s) { s.ChangeState<EndAutoBattleState, QuadrelState>(); },
        [](const CoreStateMachineService& s) { s.ChangeState<QuadrelState, QuadrelRewardsState>(); },
        [](const CoreStateMachineService& s) { s.ChangeState<QuadrelRewardsState, CharacterRunState>(); },
    };
    std::size_t next = 0;
    for (auto _ : state) {
        cycle[next](*run.service);
        run.systems->Run();
        next = (next + 1) % std::size(cycle);
    }
}
BENCHMARK(BM_CoreStateMachineAppliedTransition);

} // namespace
