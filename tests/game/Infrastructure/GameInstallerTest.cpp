/*
 * Checks how GameInstaller wires a scene: when its system groups start, run and are torn down
 * relative to the services, and which systems the real scenes put in their groups. The first tests
 * use a tiny scene whose services and systems write lines to a shared log, so order is read
 * straight from that log. The later ones load the registered gameplay and lobby scenes, resolve
 * their services and compare each update group with a list of type checks. The log is reached
 * through a global pointer that the fixture sets before the application exists and clears after it
 * is gone.
 */
#include "Infrastructure/GameInstaller.h"
#include "Core/CoreDestroyFeature.h"
#include "Core/CoreStateMachines/CoreStateSystems.h"

#include "Common/Audio/SoundsParentProvider.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Inputs/InputFeature.h"
#include "Common/Ecs/NewTag.h"
#include "Common/Ecs/Physics/PhysicComponents.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Ecs/Commons/CommonSystems.h"
#include "Common/Ecs/Destroy/DestroySystems.h"
#include "Common/Ecs/DrawGizmos/OnDrawGizmosSystem.h"
#include "Common/Ecs/Effects/SpawnEffectSystem.h"
#include "Common/InventoryCounters/RewardAnimationSystems.h"
#include "Core/Parallaxes/ParallaxSystems.h"
#include "Core/Shakes/ShakeEffectSystem.h"
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"
#include "Common/Movements/MovementFeature.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/LobbyGameInstaller.h"
#include "Infrastructure/CoreGameInstaller.h"
#include "Infrastructure/SystemFactory.h"
#include "Scenes/GameScenes.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectSystems.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Common/Ecs/Features/MakeDestroySystem.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"
#include "Core/UI/CoreGame.h"
#include "Core/UI/UICoreFeature.h"
#include "UI/UIInitSystem.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Log.h"
#include "engine/ecs/DelHereSystem.h"
#include "engine/scene/SceneManager.h"

#include "Core/Quadrels/Bonuses/BonusSystems.h"
#include "Core/Quadrels/CellSystems.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorSystems.h"
#include "Core/Quadrels/FigureSystems.h"
#include "Core/Quadrels/InteractObjects/InteractObjectSystems.h"
#include "Core/Quadrels/Blasts/BlastSystems.h"
#include "Core/Quadrels/LineCollectors/LineCollector.h"

#include "Core/AutoBattles/Damages/DodgeViewSystem.h"
#include "Core/AutoBattles/Damages/DamageViewSystems.h"
#include "Core/AutoBattles/Damages/LifestealSystems.h"
#include "Core/AutoBattles/Heals/HealFeature.h"
#include "Core/AutoBattles/HitCounters/HitCounterFeature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Common::Ecs;
using ::Common::Ecs::Shared::SharedData;
using ::Common::Ecs::Shared::SharedDataProvider;

// Global because the container creates the recording classes itself, which leaves no place to pass
// a log in. Record follows the pointer without a check, so recorders may run only between the
// fixture's SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;
void Record(const std::string& line) { g_log->push_back(line); }

// Bound in the project container; its lines show where project callbacks fall relative to those of
// the scene.
class ProjectService final : public engine::di::ITickable, public engine::di::ILateTickable {
public:
    void Tick() override { Record("project.Tick"); }
    void LateTick() override { Record("project.LateTick"); }
};

// Bound before the installer itself, so its lines are expected ahead of the system groups.
class SceneService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    void Initialize() override { Record("service.Initialize"); }
    void Tick() override { Record("service.Tick"); }
};

// Goes into both the update and the late group. Its lines do not say which group wrote them, so
// the tests tell them apart by position.
class RecordingSystem final : public engine::ecs::IEcsInitSystem,
                              public engine::ecs::IEcsRunSystem,
                              public engine::ecs::IEcsDestroySystem {
public:
    void Init(engine::ecs::Systems&) override { Record("system.Init"); }
    void Run(engine::ecs::Systems&) override { Record("system.Run"); }
    void Destroy(engine::ecs::Systems&) override { Record("system.Destroy"); }
};

// Takes the place of the game's project installer, which keeps the game's own services out of the
// expected log.
class TestProjectInstaller final : public engine::scene::Component, public engine::app::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override { container.BindInterfacesAndSelf<ProjectService>(); }
};

// Adds nothing to its base; it gives the shared data a scene component to refer to.
class TestSceneData final : public ::Common::Ecs::Shared::SceneData {};

// A minimal installer that goes through the base class's set-up steps with one service and one
// system per group.
class TestGameInstaller final : public Infrastructure::GameInstaller {
public:
    explicit TestGameInstaller(TestSceneData& sceneData) : _sceneData(sceneData) {}

    void InstallBindings(engine::di::Container& container) override {
        // The order of these calls matters: the plumbing and the world come before the systems
        // that need them, and the installer binds itself last so that its groups start and tick
        // after the scene's services.
        BindScenePlumbing(container);
        CreateWorld(container);
        container.BindInterfacesAndSelf<SceneService>();
        SetupSystems(container);
        // The late group is empty in both play scenes; this one shows it is run and torn down too.
        _lateUpdateSystems->Add(std::make_shared<RecordingSystem>());
        // Moving this above the SceneService binding would put system.Init ahead of
        // service.Initialize in the log.
        BindInstaller(container, *this);
    }

protected:
    // Takes ownership of the world and moves it into the shared data, so from here on the world
    // lives and dies with that object.
    std::shared_ptr<SharedData> CreateSharedData(std::unique_ptr<engine::ecs::World> world) override {
        return MakeSharedData<::Common::Ecs::Shared::CoreSharedData>(std::move(world), _sceneData);
    }

    ::Common::Ecs::Features::Feature UpdateOrder(Infrastructure::ISystemFactory& factory,
                                                 engine::ecs::World& /*world*/) override {
        ::Common::Ecs::Features::Feature order;
        ::Common::Ecs::Features::ProxyFeature::Add(order, factory.Create<RecordingSystem>());
        // The update group's whole content is this one recording system.
        return order;
    }

private:
    // Owned by another object of the same scene, so the scene has to create it before the
    // installer.
    TestSceneData& _sceneData;
};

// Builds an application without registering any scene; a test then calls either UseTestScene or
// RegisterGame before it starts.
struct GameInstallerTest : testing::Test {
    // Declared before app, so it outlives the application, whose teardown still writes to it.
    std::vector<std::string> log;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tb-installer-test";
    std::unique_ptr<engine::app::Application> app;

    void SetUp() override {
        // Set before the application is built, so that no recorder can run without a log.
        g_log = &log;
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        app = std::make_unique<engine::app::Application>(options);
    }
    void TearDown() override {
        // Must come before g_log is cleared: destroying a running scene writes system.Destroy
        // lines.
        app.reset();
        std::filesystem::remove_all(dataDir);
        g_log = nullptr;
    }

    // Sets the project installer and registers two scenes. It has to run before Start, because the
    // project container is built from the installer set here.
    void UseTestScene() {
        app->SetProjectInstaller([](engine::scene::SceneObject& object) -> engine::app::IInstaller& {
            return object.AddComponent<TestProjectInstaller>();
        });
        // A scene with nothing in it, for tests that need somewhere to go when they leave the test
        // scene.
        app->Scenes().RegisterBuilder("Empty", [](engine::scene::Scene&) {});
        app->Scenes().RegisterBuilder("Test", [this](engine::scene::Scene& scene) {
            // Created first because the installer's constructor takes it by reference.
            auto& data = scene.CreateObject("SceneData").AddComponent<TestSceneData>();
            auto& object = scene.CreateObject("Installer");
            auto& installer = object.AddComponent<TestGameInstaller>(data);
            // Added after the installer, since the context is handed a reference to it.
            object.AddComponent<engine::app::SceneContext>(*app).AddInstaller(installer);
        });
    }
};

TEST_F(GameInstallerTest, ServicesStartBeforeTheGroupsAndProjectTicksRunFirst) {
    UseTestScene();
    app->Start("Test");
    // The service comes first, then one Init from the update group and one from the late group.
    EXPECT_EQ(log, (std::vector<std::string>{"service.Initialize", "system.Init", "system.Init"}));
    // Drops the start-up lines so that the next comparison holds one frame only.
    log.clear();
    app->RunFrame(1.0f / 60);
    // The first system.Run is the update group, run from the installer's tick after both services.
    // The second follows project.LateTick and is the late group.
    EXPECT_EQ(log, (std::vector<std::string>{"project.Tick", "service.Tick", "system.Run", "project.LateTick",
                                             "system.Run"}));
}

TEST_F(GameInstallerTest, LeavingTheSceneDestroysGroupsThenBusAndWorld) {
    UseTestScene();
    app->Start("Test");
    auto* installer = app->Scenes().GetActiveScene()->FindObject("Installer")->GetComponent<TestGameInstaller>();
    // Keeps the shared data object itself alive past the scene, so its members can still be looked
    // at after the teardown.
    const std::shared_ptr<SharedData> shared = installer->GetSharedData();
    // Does not own the world; it gives null once the world is destroyed.
    const auto worldRef = shared->World->GetRef();
    log.clear();
    app->Scenes().LoadScene("Empty");
    // One line from each of the two groups.
    EXPECT_EQ(log, (std::vector<std::string>{"system.Destroy", "system.Destroy"}));
    // The shared data is still held here, so null means the teardown emptied it on purpose and did
    // not rely on the last owner letting go.
    EXPECT_EQ(shared->World, nullptr);
    EXPECT_EQ(shared->EventsBus, nullptr);
    // Confirms that the world is really destroyed and was not just moved elsewhere.
    EXPECT_EQ(worldRef.Get(), nullptr);
}

// Sets the test's entity apart from those the gameplay scene creates itself.
struct Marker {};

// Creates one tagged entity on its first pass and does nothing afterwards, so a tag seen later can
// only be one that was not cleared.
class MakeNewSystem final : public engine::ecs::IEcsRunSystem {
public:
    void Run(engine::ecs::Systems& systems) override {
        if (_done) return;
        _done = true;
        // Overwritten by AddNew with the id of the new entity, which the next call then tags.
        Entity entity = 0;
        EcsFactory::AddNew<Marker>(systems.GetWorld(), entity);
        EcsFactory::GetOrCreate<NewTag>(entity, systems.GetWorld());
    }

private:
    bool _done = false;
};

// Notes on each pass how many marked entities still carry NewTag; one element is added per frame.
class CountNewSystem final : public engine::ecs::IEcsRunSystem {
public:
    void Run(engine::ecs::Systems& systems) override {
        Counts.push_back(systems.GetWorld().Filter<NewTag, Marker>().End().GetEntitiesCount());
    }
    std::vector<int> Counts;
};

TEST_F(GameInstallerTest, GameplaySceneClearsNewTagFirstInEveryPass) {
    Scenes::RegisterGame(*app);
    app->Start(Scenes::GameplaySceneName);
    // Looked up by the object's name, so renaming that object in the scene breaks this test.
    auto* installer =
        app->Scenes().GetActiveScene()->FindObject("CoreGameInstaller")->GetComponent<Infrastructure::CoreGameInstaller>();
    ASSERT_NE(installer, nullptr);
    auto* group = installer->UpdateSystems();
    ASSERT_FALSE(group->GetAllSystems().empty());
    // The cast succeeds only for the clean-up of NewTag, not for one of another component, because
    // each is a separate template type.
    EXPECT_NE(dynamic_cast<engine::ecs::DelHereSystem<NewTag>*>(group->GetAllSystems().front().get()), nullptr);

    auto counter = std::make_shared<CountNewSystem>();
    // Added after the start, so both land behind the scene's own systems. They implement only Run
    // and so do not depend on the Init pass that has already happened. The maker goes ahead of the
    // counter so that the counter sees the entity on the same pass.
    group->Add(std::make_shared<MakeNewSystem>());
    group->Add(counter);
    app->RunFrame(1.0f / 60);
    app->RunFrame(1.0f / 60);
    // On the first pass the clean-up finds nothing, the maker adds the entity and the counter sees
    // 1. On the second the clean-up removes the tag before the counter runs, giving 0.
    EXPECT_EQ(counter->Counts, (std::vector<int>{1, 0}));
    // The entity itself survives with its Marker; only the tag was taken off.
    EXPECT_EQ(group->GetWorld().Filter<Marker>().End().GetEntitiesCount(), 1);
}

TEST_F(GameInstallerTest, ScenePlumbingResolvesInBothPlayScenes) {
    Scenes::RegisterGame(*app);
    for (const char* name : {Scenes::GameplaySceneName, Scenes::LobbySceneName}) {
        // Start is used for the first scene only; the second is reached with a scene switch, so
        // this also covers plumbing built after another scene was left.
        if (app->Scenes().GetActiveScene() == nullptr) {
            app->Start(name);
        } else {
            app->Scenes().LoadScene(name);
        }
        auto* scene = app->Scenes().GetActiveScene();
        engine::app::SceneContext* context = nullptr;
        // Searches the objects by component, so the name of the one carrying the context does not
        // matter.
        for (const auto& object : scene->GetObjects()) {
            if (auto* found = object->GetComponent<engine::app::SceneContext>()) context = found;
        }
        ASSERT_NE(context, nullptr) << name;
        auto& container = *context->GetContainer();
        auto& provider = container.Resolve<SharedDataProvider>();
        // After the switch this has to be the new scene's world, as the old one was destroyed with
        // its scene.
        EXPECT_TRUE(provider.World().IsAlive()) << name;
        EXPECT_NE(provider.GetSharedData()->EventsBus, nullptr);
        auto* camera = scene->FindObject("Main Camera")->GetComponent<engine::scene::Camera>();
        // Compared by address with the camera of the current scene, so a provider still holding
        // the previous scene's camera would fail.
        EXPECT_EQ(container.Resolve<Infrastructure::CameraProvider>().MainCamera(), camera) << name;
        EXPECT_NE(container.TryResolve<Infrastructure::ISystemFactory>(), nullptr);
        // The scene's window host, and its sounds parent for the project's sounds.
        EXPECT_EQ(&container.Resolve<::UI::UIMainService>().GetUIMain(),
                  scene->FindObject("UI")->GetComponent<::UI::UIMain>()) << name;
        EXPECT_EQ(container.Resolve<::Common::Audio::SoundsParentProvider>().SoundsParent(),
                  &scene->FindObject("Sounds")->GetTransform()) << name;
    }
}

// Each system of a group, checked by its type, in group order.
using SystemCheck = std::function<bool(const engine::ecs::IEcsSystem&)>;
// Makes a predicate that is true when the system is a T or derives from it. For templates such as
// DelHereSystem the component is part of the type, so clean-ups of different components are told
// apart.
template <class T>
SystemCheck Is() {
    return [](const engine::ecs::IEcsSystem& system) { return dynamic_cast<const T*>(&system) != nullptr; };
}

TEST_F(GameInstallerTest, BothScenesRunTheViewLayerInItsPlaces) {
    namespace Ecs = ::Common::Ecs;
    // Also the source of slices for the gameplay list below, by index: 0 to 6 are the common
    // systems, 7 to 9 the destroy pipeline, 10 to 12 the flying rewards and 13 the parallax.
    // Adding or removing an entry here means adjusting those offsets.
    const std::vector<SystemCheck> lobbyOrder{
        Is<engine::ecs::DelHereSystem<Ecs::NewTag>>(), Is<Ecs::Shared::RegisterMapObjectsSystem>(),
        Is<engine::ecs::DelHereSystem<Ecs::Commons::TimerDone>>(), Is<engine::ecs::DelHereSystem<Ecs::Commons::OnEndScale>>(),
        Is<Ecs::Commons::TimerSystem>(), Is<Ecs::Commons::ScalerSystem>(), Is<::Common::Movements::LinearMovementSystem>(),
        Is<Ecs::Destroy::UnpackChildsBeforeDestroySystem>(), Is<Ecs::Destroy::GameObjectDestroySystem>(),
        Is<Ecs::Destroy::DestroyEntitySystem>(),
        // The lobby's interface: the flying rewards.
        Is<::Common::InventoryCounters::InventoryCountersHudSystem>(),
        Is<::Common::InventoryCounters::GiveItemsRewardAnimationSystem>(),
        Is<::Common::InventoryCounters::GiveItemsRewardAnimationWithoutInventoryCounterSystem>(),
        Is<Core::Parallaxes::UpdateParallaxSystem>()};
    // The gameplay scene adds the touch input after the common feature, the effects after the
    // destroy pipeline, then the backgrounds and the shakes, and the contact clean-up last.
    std::vector<SystemCheck> gameplayOrder(lobbyOrder.begin(), lobbyOrder.begin() + 7);
    // The run's window opens right after the new-entity clean-up.
    gameplayOrder.insert(gameplayOrder.begin() + 1, Is<::UI::UIInitSystem<Core::UI::CoreGame>>());
    // Appended behind eight entries, the seven common ones and the window system inserted at index
    // 1, so UpdateInputSystem stands at index 8.
    for (const SystemCheck& input :
         {Is<Ecs::Inputs::UpdateInputSystem>(), Is<Ecs::Inputs::TouchInputSystem>(), Is<Ecs::Inputs::BeginTouchInputSystem>(),
          Is<Ecs::Inputs::HoldInputSystem>(), Is<Ecs::Inputs::JustClickInputSystem>(), Is<Ecs::Inputs::LockInputSystem>(),
          Is<Ecs::Inputs::BeginTouchRaycastSystem>(), Is<Ecs::Inputs::JustClickRaycastSystem>(),
          Is<Ecs::Inputs::HoldRaycastSystem>()}) {
        gameplayOrder.push_back(input);
    }
    namespace Run = ::Core::CoreStateMachines;
    // The state changes run after the input and before the battle, so the battle's systems see a
    // change made on the same pass.
    for (const SystemCheck& run :
         {Is<Run::InitializeCoreStateMachineSystem>(), Is<Run::ChangeStartCoreStateToShowIntroductionState>(),
          Is<Run::ChangeShowIntroductionStateToCharacterRunState>(), Is<Run::ChangeStartCoreStateToCharacterRunStateSystem>(),
          Is<Run::ChangeStartAutoBattleStateToAutoBattleStateSystem>(), Is<Run::ChangeAutoBattleStateToEndAutoBattleStateSystem>(),
          Is<Run::ChangeEndAutoBattleStateToQuadrelStateSystem>(), Is<Run::ChangeCharacterRunStateToEnemyRunStateSystem>(),
          Is<Run::ChangeEnemyRunStateToStartAutoBattleStateSystem>(), Is<Run::ChangeQuadrelStateToQuadrelRewardsStateSystem>(),
          Is<Run::ChangeQuadrelRewardsStateToCharacterRunStateStateSystem>(), Is<Run::ChangeAutoBattleStateToWinGameStateSystem>(),
          Is<Run::ChangeAutoBattleStateToLoseGameStateSystem>()}) {
        gameplayOrder.push_back(run);
    }
    // The battle: preparation and units, stats, effects, then damage, with their one-pass flags
    // deleted where their readers are done.
    namespace Battle = ::Core::AutoBattles;
    // The battle's steps share one type, so a run of them is checked by its length and by the
    // named systems around it, not by what each step does.
    const auto step = Is<Battle::BattleStepSystem>();
    // Appends count copies of the same check. A step added to the battle means raising the number
    // for the stretch it falls in.
    const auto steps = [&gameplayOrder, &step](int count) { gameplayOrder.insert(gameplayOrder.end(), count, step); };
    const auto status = Is<Battle::BattleStatusEffects::StatusEffectStepSystem>();
    const auto statusSteps = [&gameplayOrder, &status](int count) { gameplayOrder.insert(gameplayOrder.end(), count, status); };
    // Six steps stand before the first one-pass flag of the units is deleted.
    steps(6);
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Units::UpdateOrderInLayer>>());
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Units::PlayActionAnimationEvent>>());
    steps(2);
    statusSteps(1);
    steps(1);
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Stats::TryStartScale>>());
    steps(2);
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Stats::UpdateCurrentStats>>());
    // The hit counters' clearing, then the effects, status stacks and heals included.
    steps(7);
    statusSteps(1);
    steps(3);
    statusSteps(6);
    // This clean-up divides the battle steps: what is set after it stays readable until the group
    // comes round to this place on the next pass.
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Heals::WasHealAdded>>());
    steps(1);
    gameplayOrder.push_back(Is<Battle::Heals::Systems::HealViewSystem>());
    // Comes after the heal view, so the view still finds the heal entities before this system
    // deals with them.
    gameplayOrder.push_back(Is<Ecs::Features::MakeDestroySystem<Battle::Heals::AddHeal>>());
    gameplayOrder.push_back(Is<::Core::UI::HealthBars::Systems::UpdateHealthBarByWasHealSystem>());
    // Both flags go before the damage steps that follow, so later readers, such as the health bar
    // system further down, meet only what this pass has set.
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Damages::WasDamage>>());
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Damages::WasDied>>());
    steps(3);
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Damages::WasDodge>>());
    steps(1);
    gameplayOrder.push_back(Is<Battle::Damages::Systems::DodgeViewSystem>());
    steps(1);
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Damages::Critable>>());
    steps(4);
    gameplayOrder.push_back(Is<Battle::HitCounters::Systems::CheckDamageHitCounterSystem>());
    steps(1);
    gameplayOrder.push_back(Is<Battle::Damages::Systems::DamageViewSystem>());
    steps(2);
    // The health bar follows the damage view and stands ahead of the system for DealDamage
    // entities.
    gameplayOrder.push_back(Is<::Core::UI::HealthBars::Systems::UpdateHealthBarByWasDamageSystem>());
    gameplayOrder.push_back(Is<Ecs::Features::MakeDestroySystem<Battle::Damages::DealDamage>>());
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Damages::WasLifesteal>>());
    steps(1);
    gameplayOrder.push_back(Is<Battle::Damages::Systems::LifestealViewSystem>());
    steps(1);
    // The same pattern as for lifesteal above: the old flag is deleted, a step runs, then the
    // view.
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Battle::Damages::WasInstantKill>>());
    steps(1);
    gameplayOrder.push_back(Is<Battle::Damages::Systems::InstantKillViewSystem>());
    steps(3);
    gameplayOrder.push_back(Is<::Core::UI::HealthBars::Systems::RemoveHealthBarHolderOnDieSystem>());
    // Status effects get two more steps between removing the health bar holder and removing the
    // status effect holder of a unit that died.
    statusSteps(2);
    gameplayOrder.push_back(Is<::Core::UI::StatusEffects::Systems::RemoveUIStatusEffectsHolderOnDieSystem>());
    namespace Board = ::Core::Quadrels;
    // Two placements of clean-ups appear here. Those for UnderFigure, CanCompleteCell,
    // UnderSpecialFigure and CanCompleteLine stand right before the system that works the state
    // out again, so it starts from nothing on each pass. Those for the cell view and animation
    // requests stand after UpdateCellViewSystem, so the view can read them first.
    for (const SystemCheck& board :
         {Is<Board::InitFieldSystem>(), Is<Board::InitFigureSlotSystem>(), Is<Board::SpawnFigureSystem>(),
          Is<Board::StartMoveFigureSystem>(), Is<Board::MoveFigureSystem>(), Is<Board::EndMoveFigureSystem>(),
          Is<Board::ReturnFigureToSlotSystem>(), Is<Ecs::Features::MakeDestroySystem<Board::WasPlaceFigureToField>>(),
          Is<Board::PlaceFigureToFieldSystem>(), Is<engine::ecs::DelHereSystem<Board::UnderFigure>>(),
          Is<Board::CellUnderFigureSystem>(), Is<engine::ecs::DelHereSystem<Board::CanCompleteCell>>(),
          Is<Board::CanCompleteCellSystem>(), Is<Board::SpecialFigures::StartMoveSpecialFigureSystem>(),
          Is<Board::SpecialFigures::MoveSpecialFigureSystem>(), Is<engine::ecs::DelHereSystem<Board::UnderSpecialFigure>>(),
          Is<Board::SpecialFigures::CellUnderSpecialFigureSystem>(), Is<Board::SpecialFigures::CellNearUnderSpecialFigureSystem>(),
          Is<Board::SpecialFigures::EndMoveSpecialFigureSystem>(), Is<Board::SpecialFigures::ReturnSpecialFigureSystem>(),
          Is<Board::SpecialFigures::PlaceSpecialFigureToFieldSystem>(), Is<Board::SpecialFigures::BombFigureSystem>(),
          Is<Board::SpecialFigures::RocketFigureSystem>(), Is<engine::ecs::DelHereSystem<Board::CanCompleteLine>>(),
          Is<Board::CanCompleteLineCellSystem>(), Is<Board::PossibleCompletedLinesSystem>(),
          Is<Board::TryCompleteLinesSystem>(), Is<Board::CompleteBySpecialFigureCellSystem>(), Is<Board::RestartCellSystem>(), Is<Board::RemoveCompleteFromCellSystem>(),
          Is<Board::UpdateCellViewSystem>(), Is<engine::ecs::DelHereSystem<Board::PlayCompleteCellAnimation>>(),
          Is<engine::ecs::DelHereSystem<Board::PlayCompleteLineAnimation>>(),
          Is<engine::ecs::DelHereSystem<Board::UpdateCompletedCellView>>(),
          Is<engine::ecs::DelHereSystem<Board::UpdateWasCompleteBonusCellView>>(),
          Is<Board::UpdateCellLayerMaterialSystem>(), Is<engine::ecs::DelHereSystem<Board::UpdateCellLayerMaterial>>(),
          Is<Board::UpdateCanCompleteLineCellViewSystem>(), Is<Board::UpdateLineOutlineSystem>(),
          Is<Board::Bonuses::SpawnBonusSystem>(), Is<Board::Bonuses::CanCollectBonusSystem>(),
          Is<Board::Bonuses::CollectBonusSystem>(),
          Is<Board::InitLineCollectorSystem>(), Is<Board::StartLineCollectorSystem>(),
          Is<Board::FigureCollectors::InitFigureCollectorSystem>(), Is<Board::FigureCollectors::StartFigureCollectorSystem>(),
          Is<Board::InteractObjects::InitInteractObjectSystem>(), Is<Board::InteractObjects::FigureSlotInteractSystem>()}) {
        gameplayOrder.push_back(board);
    }
    // The character's perks are kept before its reference goes.
    gameplayOrder.push_back(Is<::Core::Perks::LastCharacterPerksSystem>());
    gameplayOrder.push_back(Is<::Core::CharacterDestroySystem>());
    // The character and the field have their own destroy systems, placed ahead of the general
    // pipeline, whose last system destroys entities.
    gameplayOrder.push_back(Is<Board::QuadrelFieldDestroySystem>());
    // Entries 7 to 9 of the lobby list: unpack the children, destroy the game objects, then
    // destroy the entities.
    gameplayOrder.insert(gameplayOrder.end(), lobbyOrder.begin() + 7, lobbyOrder.begin() + 10);
    // The run's interface reads the pass's outcome after the destroy pipeline.
    namespace Hud = ::Core::UI::Systems;
    // The last entry deletes the health bar update requests, so it has to stay behind the health
    // bar systems listed before it.
    for (const SystemCheck& hud :
         {Is<Hud::UIStartBattleButtonSystem>(), Is<Hud::UIEndBattleButtonSystem>(), Is<Hud::UIEndQuadrelButtonSystem>(),
          Is<Hud::UIBattleCounterSystem>(), Is<Hud::UICharacterStatsSystem>(), Is<Hud::UIHitCounterSystem>(),
          Is<::Core::UI::StatusEffects::Systems::UIStatusEffectsSystem>(),
          Is<::Core::UI::HealthBars::Systems::SetValueHealthBarSystem>(),
          Is<::Core::UI::HealthBars::Systems::CharacterHealthBarVisibilitySystem>(),
          Is<::Core::UI::HealthBars::Systems::EnemyHealthBarVisibilitySystem>(),
          Is<engine::ecs::DelHereSystem<::Core::UI::HealthBars::UpdateHealthBar>>()}) {
        gameplayOrder.push_back(hud);
    }
    // Last of the run's interface: the flying rewards, as in the lobby.
    gameplayOrder.insert(gameplayOrder.end(), lobbyOrder.begin() + 10, lobbyOrder.begin() + 13);
    // Stands between the flying rewards and the parallax, which is why the lobby's tail is not
    // copied in one piece.
    gameplayOrder.push_back(Is<Ecs::Effects::SpawnEffectSystem>());
    gameplayOrder.push_back(Is<Core::Parallaxes::UpdateParallaxSystem>());
    gameplayOrder.push_back(Is<Core::Shakes::ShakeEffectSystem>());
    // The contact data is deleted at the very end, so every system earlier in the pass can still
    // read it.
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Ecs::Physics::PhysicTriggerData>>());
    gameplayOrder.push_back(Is<engine::ecs::DelHereSystem<Ecs::Physics::PhysicCollisionData>>());

    Scenes::RegisterGame(*app);
    // Order points at the lists above and does not copy them, so the lists must be complete before
    // the cases are used.
    struct Case {
        const char* Scene;
        const char* Installer;
        const std::vector<SystemCheck>* Order;
    };
    for (const Case& c : {Case{Scenes::GameplaySceneName, "CoreGameInstaller", &gameplayOrder},
                          Case{Scenes::LobbySceneName, "LobbyGameInstaller", &lobbyOrder}}) {
        if (app->Scenes().GetActiveScene() == nullptr) {
            app->Start(c.Scene);
        } else {
            app->Scenes().LoadScene(c.Scene);
        }
        // Asks for the base class, so one line finds the installer of either scene by its object
        // name.
        auto* installer =
            app->Scenes().GetActiveScene()->FindObject(c.Installer)->GetComponent<Infrastructure::GameInstaller>();
        ASSERT_NE(installer, nullptr) << c.Scene;
        const auto& systems = installer->UpdateSystems()->GetAllSystems();
        // Fatal, because the loop below indexes the expected list by the size of the actual one.
        ASSERT_EQ(systems.size(), c.Order->size()) << c.Scene;
        // The number printed is the zero-based place in the group: gameplay #8 is
        // UpdateInputSystem. One system out of place makes the entries it has shifted fail as
        // well, so the lowest number is the one to look at.
        for (size_t i = 0; i < systems.size(); ++i) EXPECT_TRUE((*c.Order)[i](*systems[i])) << c.Scene << " #" << i;
        const auto& gizmos = installer->OnDrawGizmosSystems()->GetAllSystems();
        // Both scenes have exactly one system in the gizmo group, and the size is checked before
        // it is indexed.
        ASSERT_EQ(gizmos.size(), 1U) << c.Scene;
        EXPECT_TRUE(Is<Ecs::DrawGizmos::OnDrawGizmosSystem>()(*gizmos[0])) << c.Scene;
    }
}

} // namespace
