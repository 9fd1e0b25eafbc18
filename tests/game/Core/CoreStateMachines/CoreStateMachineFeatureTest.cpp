#include "Core/CoreStateMachines/CoreStateMachineFeature.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/Cameras/CoreCamerasService.h"
#include "Core/Musics/AutoBattleMusicService.h"
#include "Common/Ecs/Commons/CommonComponents.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "UI/UIMainService.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreTransitions.h"
#include "Core/Levels/LevelInventoryRewardService.h"
#include "Inventories/InventoryService.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Core::CoreStateMachines;

// The shipped gameplay scene, started on its own data folder.
struct RunSceneTest : testing::Test {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tb-core-state-machine-test";
    std::unique_ptr<engine::app::Application> app;

    void SetUp() override { std::filesystem::remove_all(dataDir); }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dataDir);
        engine::core::Time::Reset();
    }

    engine::di::Container& Start() {
        app.reset();
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        engine::di::Container* container = nullptr;
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) container = context->GetContainer();
        }
        EXPECT_NE(container, nullptr);
        return *container;
    }

    static std::string_view Phase(engine::di::Container& scene) {
        return CurrentCoreStateName(scene.Resolve<CoreStateMachineService>().World());
    }

    // Posts the change as its requester would and lets the next frame apply it.
    template <class From, class To>
    void Step(engine::di::Container& scene) {
        scene.Resolve<CoreStateMachineService>().ChangeState<From, To>();
        app->RunFrame(0.02F);
    }

    // A second launch, past the introduction, with a living character (no perks yet) the battle
    // would have made.
    engine::di::Container& StartWithCharacter() {
        Start();
        app->RunFrame(0.02F);
        app->Quit();
        auto& scene = Start();
        // The first pass makes the character.
        app->RunFrame(0.02F);
        return scene;
    }
};

// The introduction comes once a save; a request made outside the update group (a click) is
// applied by the next frame's pass.
TEST_F(RunSceneTest, TheIntroductionOpensTheFirstRunOnlyAndAClickIsAppliedInTheNextFrame) {
    auto& first = Start();
    EXPECT_EQ(Phase(first), "StartCoreState");
    app->RunFrame(0.02F);
    EXPECT_EQ(Phase(first), "ShowIntroductionState");
    first.Resolve<CoreStateMachineService>().ChangeState<ShowIntroductionState, CharacterRunState>();
    EXPECT_EQ(Phase(first), "ShowIntroductionState");
    app->RunFrame(0.02F);
    EXPECT_EQ(Phase(first), "CharacterRunState");
    app->Quit();

    auto& second = Start();
    app->RunFrame(0.02F);
    EXPECT_EQ(Phase(second), "CharacterRunState");
}

// The blocks, bombs and rockets left over are withdrawn at the start; those withdrawals are no
// earnings of the new run.
TEST_F(RunSceneTest, TheRunStartsWithoutBlocksBombsOrRocketsAndCountsNoneOfThemAsEarned) {
    auto& scene = Start();
    auto& inventory = scene.Resolve<Inventories::InventoryService>();
    for (const char* id : {"block", "bomb", "rocket"}) EXPECT_EQ(inventory.GetItemCount(id), 0) << id;
    inventory.AddToItem("block", 3);
    inventory.AddToItem("bomb", 1);
    app->Quit();
    auto& next = Start();
    auto& nextInventory = next.Resolve<Inventories::InventoryService>();
    for (const char* id : {"block", "bomb", "rocket"}) EXPECT_EQ(nextInventory.GetItemCount(id), 0) << id;
    // The run level's reset to 1 is tallied, but the end window leaves run items out.
    EXPECT_TRUE(next.Resolve<Core::Levels::LevelInventoryRewardService>().GetInventoryRewards().empty());
}

// The battle view is live from the start; the battle's own events switch the music; the board
// phase turns the view to the board and its reward phase back.
TEST_F(RunSceneTest, ThePhasesSwitchTheViewAndTheBattleSwitchesTheMusic) {
    auto& scene = StartWithCharacter();
    const auto& cameras = scene.Resolve<Core::Cameras::CoreCamerasService>();
    const auto& music = scene.Resolve<Core::Musics::AutoBattleMusicService>();
    ASSERT_EQ(Phase(scene), "CharacterRunState");
    EXPECT_EQ(cameras.LiveCameraName(), "AutoBattleCamera");
    EXPECT_EQ(music.CurrentMusicName(), "default");
    Step<CharacterRunState, EnemyRunState>(scene);
    Step<EnemyRunState, StartAutoBattleState>(scene);
    Step<StartAutoBattleState, AutoBattleState>(scene);
    EXPECT_EQ(music.CurrentMusicName(), "battle");
    scene.Resolve<Core::AutoBattles::AutoBattleService>().EndBattle(true);
    EXPECT_EQ(music.CurrentMusicName(), "default");
    Step<AutoBattleState, EndAutoBattleState>(scene);
    EXPECT_EQ(cameras.LiveCameraName(), "AutoBattleCamera");
    // The board's figures are asked for once the view has blended over; with no blocks none come.
    auto& world = scene.Resolve<CoreStateMachineService>().World();
    auto& spawns = world.Filter<Core::Quadrels::TrySpawnFigureRequest>().End();
    EXPECT_EQ(spawns.GetEntitiesCount(), 0);
    Step<EndAutoBattleState, QuadrelState>(scene);
    EXPECT_EQ(cameras.LiveCameraName(), "QuadrelCamera");
    ASSERT_EQ(spawns.GetEntitiesCount(), 1);
    EXPECT_GT(world.GetPool<Common::Ecs::Commons::Timer>().Get(spawns.GetRawEntities()[0]).Value, 0.0F);
    Step<QuadrelState, QuadrelRewardsState>(scene);
    EXPECT_EQ(cameras.LiveCameraName(), "AutoBattleCamera");
}

// Levels gained on the board wait for its reward phase, which opens their windows one at a time,
// each once the pop-ups before it have closed.
TEST_F(RunSceneTest, TheBoardsRewardPhaseShowsEachDueLevelUpInTurn) {
    auto& scene = StartWithCharacter();
    Step<CharacterRunState, EnemyRunState>(scene);
    Step<EnemyRunState, StartAutoBattleState>(scene);
    Step<StartAutoBattleState, AutoBattleState>(scene);
    Step<AutoBattleState, EndAutoBattleState>(scene);
    Step<EndAutoBattleState, QuadrelState>(scene);
    auto& levels = scene.Resolve<Core::PlayerLevels::PlayerLevelUpService>();
    auto& ui = scene.Resolve<::UI::UIMainService>();
    scene.Resolve<Core::PlayerLevels::ExpService>().GiveExp(20);
    app->RunFrame(0.02F);
    ASSERT_EQ(levels.GetLevel(), 3);
    EXPECT_EQ(levels.WasLevelUpLevel(), 1);
    EXPECT_FALSE(ui.IsOpen<Core::PlayerLevels::UILevelUp>()) << "no window before the reward phase";

    Step<QuadrelState, QuadrelRewardsState>(scene);
    for (const char* level : {"2", "3"}) {
        Core::PlayerLevels::UILevelUp* window = nullptr;
        for (int frame = 0; frame < 100 && !ui.TryGetOpen(window); ++frame) app->RunFrame(0.02F);
        ASSERT_NE(window, nullptr) << level;
        const auto find = [window](const char* name) { return Common::Utils::Helper::FindRecursive(window->GetTransform(), name); };
        EXPECT_EQ(find("LevelText")->GetObject().GetComponent<engine::ui::Text>()->GetText(), level);
        EXPECT_EQ(ui.GetAllOpen<Core::PlayerLevels::UILevelUp>().size(), 1U) << level;
        find("Cell0")->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
        find("OkButton")->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
        for (int frame = 0; frame < 100 && ui.IsOpen<Core::PlayerLevels::UILevelUp>(); ++frame) app->RunFrame(0.02F);
        if (std::string_view(level) == "2") {
            EXPECT_EQ(levels.WasLevelUpLevel(), 2) << "the second window waits for the first to close";
        }
    }
    for (int frame = 0; frame < 20; ++frame) app->RunFrame(0.02F);
    EXPECT_EQ(levels.WasLevelUpLevel(), 3);
    EXPECT_FALSE(ui.IsAnyPopups());
}

} // namespace
