// The auto battle in the real gameplay scene: the first battle of the first level played headless at
// a time scale of 4 (battle seconds per wall second), and one frame of the battle's ticked services
// and systems with ten units in the middle of a round, also with two statuses ticking on each.
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/AutoBattleFeature.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/AutoBattleStates/IsDuringAutoBattleService.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Infrastructure/AssetProvider.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedServices.h"
#include "Core/AutoBattles/Units/UnitFactory.h"
#include "Core/AutoBattles/Units/UnitTemplates.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace Core::CoreStateMachines;
using namespace Core::AutoBattles;

constexpr float Frame = 1.0F / 60;

// The shipped resources with a base time scale of 4, started in the gameplay scene on a fresh save.
struct BattleScene {
    BattleScene() {
        engine::core::Log::SetConsoleEnabled(false);
        root = std::filesystem::temp_directory_path() / "tb-auto-battle-bench";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        std::filesystem::copy("resources", root / "resources", std::filesystem::copy_options::recursive);
        std::ofstream(root / "resources" / "BattleSpeedConfig.json") << R"({"BaseTimeScale": 4, "SpeedDatas": [{}]})";
        options.ResourcesDir = root / "resources";
        options.DataDir = root / "data";
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) container = context->GetContainer();
        }
        app->RunFrame(Frame);
        container->Resolve<CoreStateMachineService>().ChangeState<ShowIntroductionState, CharacterRunState>();
    }
    ~BattleScene() {
        app.reset();
        std::filesystem::remove_all(root);
        engine::core::Time::Reset();
    }
    // Plays frames until the run reaches its start button, then starts the battle.
    void StartBattle() {
        auto& world = container->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
        auto& waiting = world.Filter<StartAutoBattleState>().End();
        for (int frame = 0; frame < 2000 && waiting.GetEntitiesCount() == 0; ++frame) app->RunFrame(Frame);
        container->Resolve<CoreStateMachineService>().ChangeState<StartAutoBattleState, AutoBattleState>();
        app->RunFrame(Frame);
    }

    std::filesystem::path root;
    engine::app::ApplicationOptions options;
    std::unique_ptr<engine::app::Application> app;
    engine::di::Container* container = nullptr;
};

void BM_FirstBattleAtTimeScaleFour(benchmark::State& state) {
    double battleSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BattleScene>();
        scene->StartBattle();
        auto& battles = scene->container->Resolve<AutoBattleService>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        double played = 0;
        for (int frame = 0; frame < 100000 && battles.EndedBattleCount() == 0; ++frame) {
            scene->app->RunFrame(Frame);
            played += Frame * engine::core::Time::TimeScale();
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        battleSeconds += played;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["battle_s_per_wall_s"] = battleSeconds / wallSeconds;
}
BENCHMARK(BM_FirstBattleAtTimeScaleFour)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every unit gets stacks of each shipped Tick status that last the whole bench: the character's
// from an enemy, the enemies' from the character.
void PoisonAndBurnEveryUnit(BattleScene& scene, engine::ecs::World& world) {
    auto& assets = scene.container->Resolve<Infrastructure::AssetProvider>();
    auto& effects = scene.container->Resolve<BattleEffects::BattleEffectFactory>();
    Common::Ecs::PackedEntityPtr character;
    Common::Ecs::PackedEntityPtr enemy;
    for (const auto unit : world.Filter<Units::Character>().End()) character = Common::Ecs::EcsFactory::GetPackedEntity(unit, world);
    for (const auto unit : world.Filter<Units::Enemy>().End()) enemy = Common::Ecs::EcsFactory::GetPackedEntity(unit, world);
    for (const char* name : {"StatusEffects/Poison", "StatusEffects/Burn"}) {
        auto stacks = std::make_shared<BattleEffects::AddStackToStatusEffect>();
        stacks->Config = engine::storage::AssetRef<BattleStatusEffects::BattleStatusEffectConfig>(
            name, assets.Load<BattleStatusEffects::BattleStatusEffectConfig>(name));
        stacks->AddStackCount = 5;
        stacks->StackDuration = 1000000;
        stacks->TargetType = Damages::TargetType::Enemy;
        stacks->AOE = true;
        effects.ApplyEffects({stacks}, character, 1);
        effects.ApplyEffects({stacks}, enemy, 1);
    }
}

// Ten units mid-round: the two machines' ticks, the speed's tick and a copy of the battle's systems
// and the destroy pipeline over the scene's world.
void BattleFrameWithTenUnits(benchmark::State& state, bool withStatuses, bool wholeFrame) {
    BattleScene scene;
    auto& world = scene.container->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
    auto& factory = scene.container->Resolve<Units::UnitFactory>();
    const auto& slots = std::vector<float>{2, 2.5F, 3, 3.5F, 4, 4.5F, 5};
    for (const float x : slots) {
        Units::UnitData data;
        data.Prefab = Units::SlimeTemplateName;
        data.Stats = {{Stats::StatType::BaseHP, 1e9F}, {Stats::StatType::ATK, 1}};
        data.StartPerks.emplace_back("Perks/Start/SlimeBite",
                                     scene.container->Resolve<Infrastructure::AssetProvider>().Load<Core::Perks::PerkConfig>(
                                         "Perks/Start/SlimeBite"));
        (void)factory.CreateUnit(data, Core::Perks::ResolvedPerks(data.StartPerks),
                                 Stats::ProxyStats::ToDictionary(data.Stats), {x, 0, 0}, glm::quat(1, 0, 0, 0), nullptr,
                                 true, 0, 0, world);
    }
    scene.StartBattle();
    // Nobody dies: every frame stays mid-round.
    for (const auto character : world.Filter<Units::Character>().End()) {
        world.GetPool<Stats::MetaStats>().Get(character).Value[Stats::StatType::BaseHP] = 1e9F;
        Common::Ecs::EcsFactory::GetOrCreate<Stats::UpdateCurrentStats>(character, world);
    }
    if (withStatuses) PoisonAndBurnEveryUnit(scene, world);
    for (int frame = 0; frame < 120; ++frame) scene.app->RunFrame(Frame);
    if (withStatuses) {
        int statuses = 0;
        for (const auto unit : world.Filter<BattleStatusEffects::StatusEffects>().End()) {
            statuses += static_cast<int>(world.GetPool<BattleStatusEffects::StatusEffects>().Get(unit).Value.Size());
        }
        state.counters["statuses"] = statuses;
    }
    engine::ecs::Systems systems(world);
    auto feature = scene.container->Resolve<Infrastructure::ISystemFactory>().CreateFeature<AutoBattleFeature>();
    for (const auto& system : feature->GetSystems()) systems.Add(system);
    // What the battle marks for destruction goes in the same frame, as in the scene's update.
    auto destroy = scene.container->Resolve<Infrastructure::ISystemFactory>().CreateFeature<Common::Ecs::Destroy::DestroyFeature>();
    for (const auto& system : destroy->GetSystems()) systems.Add(system);
    systems.Inject();
    auto& battle = scene.container->Resolve<AutoBattleStates::IsDuringAutoBattleService>();
    auto& round = scene.container->Resolve<BattleRounds::IsDuringBattleRoundService>();
    auto& timeScale = scene.container->Resolve<BattleSpeeds::BattleTimeScaleService>();
    state.counters["units"] = static_cast<double>(world.Filter<Units::Unit>().End().GetEntitiesCount());
    auto& current = scene.container->Resolve<BattleRounds::CurrentBattleActionProvider>();
    engine::core::Time::BeginFrame(Frame);
    double tickFrames = 0;
    for (auto _ : state) {
        if (wholeFrame) {
            scene.app->RunFrame(Frame);
        } else {
            battle.Tick();
            round.Tick();
            timeScale.Tick();
            systems.Run();
        }
        // The share of frames spent in a status tick shows that they do tick.
        if (const auto* action = current.CurrentAction(); action != nullptr && !action->Tags().empty()) {
            const auto tag = action->Tags().front();
            if (tag == BattleActions::BattleActionTag::Poison || tag == BattleActions::BattleActionTag::Burn) ++tickFrames;
        }
    }
    state.counters["tick_frames"] = benchmark::Counter(tickFrames, benchmark::Counter::kAvgIterations);
}
void BM_BattleFrameWithTenUnits(benchmark::State& state) { BattleFrameWithTenUnits(state, false, false); }
BENCHMARK(BM_BattleFrameWithTenUnits)->Unit(benchmark::kMicrosecond);

// The scene's whole frame, views and animations too, so the round moves: without statuses, and with
// two ticking on each unit.
void BM_WholeFrameWithTenUnits(benchmark::State& state) { BattleFrameWithTenUnits(state, false, true); }
BENCHMARK(BM_WholeFrameWithTenUnits)->Unit(benchmark::kMicrosecond);

void BM_WholeFrameWithTenUnitsAndTwoTickingStatusesEach(benchmark::State& state) { BattleFrameWithTenUnits(state, true, true); }
BENCHMARK(BM_WholeFrameWithTenUnitsAndTwoTickingStatusesEach)->Unit(benchmark::kMicrosecond);

} // namespace
