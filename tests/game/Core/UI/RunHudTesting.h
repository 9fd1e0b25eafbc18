#pragma once
// The shipped gameplay scene with its run window open, on a data folder of its own, stepped frame
// by frame; the phases are moved as their requesters would.
#include "Common/Utils/Helper.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreTransitions.h"
#include "Core/UI/CoreGame.h"
#include "Scenes/GameScenes.h"
#include "UI/UIMainService.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testing_hud {

class RunHudScene {
public:
    static constexpr float Frame = 1.0F / 60;

    explicit RunHudScene(const std::string& name)
        : _dataDir(std::filesystem::temp_directory_path() / ("tb-run-hud-" + name)) {
        std::filesystem::remove_all(_dataDir);
    }
    ~RunHudScene() {
        app.reset();
        std::filesystem::remove_all(_dataDir);
        engine::core::Time::Reset();
    }
    RunHudScene(const RunHudScene&) = delete;
    RunHudScene& operator=(const RunHudScene&) = delete;

    // A launch into the gameplay scene; its first pass has run.
    void Start() {
        app.reset();
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = _dataDir;
        app = std::make_unique<engine::app::Application>(options);
        Scenes::RegisterGame(*app);
        app->Start(Scenes::GameplaySceneName);
        scene = nullptr;
        for (auto* context : Common::Utils::Helper::FindOfType<engine::app::SceneContext>(app->Scenes())) {
            if (context->GetContainer() != nullptr) scene = context->GetContainer();
        }
        ASSERT_NE(scene, nullptr);
        Step();
    }

    template <class T>
    T& Resolve() {
        return scene->Resolve<T>();
    }
    engine::ecs::World& World() { return Resolve<Core::CoreStateMachines::CoreStateMachineService>().World(); }
    [[nodiscard]] std::string Phase() { return std::string(Core::CoreStateMachines::CurrentCoreStateName(World())); }
    Core::UI::CoreGame& Hud() {
        Core::UI::CoreGame* hud = nullptr;
        EXPECT_TRUE(Resolve<::UI::UIMainService>().TryGetOpen(hud));
        return *hud;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->RunFrame(Frame);
    }
    // Posts the change and lets the next frame apply it.
    template <class From, class To>
    void Move() {
        Resolve<Core::CoreStateMachines::CoreStateMachineService>().ChangeState<From, To>();
        Step();
    }
    // From the first launch's introduction to the wait for the start button.
    void ToStartWait() {
        using namespace Core::CoreStateMachines;
        Move<ShowIntroductionState, CharacterRunState>();
        Move<CharacterRunState, EnemyRunState>();
        Move<EnemyRunState, StartAutoBattleState>();
    }
    // On to the board.
    void ToBoard() {
        using namespace Core::CoreStateMachines;
        ToStartWait();
        Move<StartAutoBattleState, AutoBattleState>();
        Move<AutoBattleState, EndAutoBattleState>();
        Move<EndAutoBattleState, QuadrelState>();
    }

    std::unique_ptr<engine::app::Application> app;
    engine::di::Container* scene = nullptr;

private:
    std::filesystem::path _dataDir;
};

} // namespace testing_hud
