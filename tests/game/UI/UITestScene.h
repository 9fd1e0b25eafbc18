#pragma once
// A scene with a window host and its service, stepped frame by frame, and a few test windows, for
// the tests of the window shell and what sits on it.
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "UI/UIComponent.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <type_traits>

namespace testing_ui {

// What a window's hooks saw.
struct WindowLog {
    int ShowStarted = 0;
    int ShowEnded = 0;
    int Hidden = 0;
};

// A part two windows expose, to test which one a lookup answers with.
class ICounterHolder {
public:
    virtual ~ICounterHolder() = default;
    [[nodiscard]] virtual int Counter() const = 0;
};

class LoggedWindow : public ::UI::UIComponent {
public:
    WindowLog* Log = nullptr;
    void OnShowStarted() override {
        ::UI::UIComponent::OnShowStarted();
        if (Log) ++Log->ShowStarted;
    }
    void OnShowEnded() override {
        ::UI::UIComponent::OnShowEnded();
        if (Log) ++Log->ShowEnded;
    }
    void OnHide() override {
        if (Log) ++Log->Hidden;
    }
};

class MainWindow final : public LoggedWindow, public ICounterHolder {
public:
    [[nodiscard]] int Counter() const override { return 1; }
};

class PopupWindow final : public LoggedWindow, public ICounterHolder {
public:
    [[nodiscard]] bool IsPopup() const override { return true; }
    [[nodiscard]] int Counter() const override { return 2; }
};

// A panel that is not a pop-up and exposes nothing.
class PanelWindow final : public LoggedWindow {};

// A window class no template is made of.
class MissingWindow final : public ::UI::UIComponent {};

class UITestScene {
public:
    static constexpr float Frame = 0.1F;

    UITestScene() : scene(scenes.CreateScene("Test")) {
        engine::core::Time::Reset();
        sceneData = &scene.CreateObject("SceneData").AddComponent<Common::Ecs::Shared::CoreSceneData>();
        auto& host = scene.CreateObject("UI");
        uiMain = &host.AddComponent<::UI::UIMain>(routines);
        ::UI::UIHolders holders;
        holders.UIHolder = &host.CreateChild("Windows").GetTransform();
        holders.UIHolderPopup = &host.CreateChild("Popups").GetTransform();
        holders.TooltipsHolder = &host.CreateChild("Tooltips").GetTransform();
        uiMain->SetHolders(holders);
        sceneData->SetUIMain(uiMain);
        auto shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
        shared->SceneData = sceneData;
        container.Bind<Common::Ecs::Shared::SharedDataProvider>();
        container.Bind<::UI::UIMainService>();
        container.Resolve<Common::Ecs::Shared::SharedDataProvider>().SetSharedData(std::move(shared));
    }
    ~UITestScene() { engine::core::Time::Reset(); }
    UITestScene(const UITestScene&) = delete;
    UITestScene& operator=(const UITestScene&) = delete;

    ::UI::UIMainService& Service() { return container.Resolve<::UI::UIMainService>(); }

    // A template of the window class under its name; its windows log into log.
    template <class TWindow>
    void AddWindow(const char* name, WindowLog* log = nullptr) {
        uiMain->AddPrefab<TWindow>(name, [log](engine::scene::SceneObject& root) {
            auto& window = root.AddComponent<TWindow>();
            if constexpr (std::is_base_of_v<LoggedWindow, TWindow>) window.Log = log;
        });
    }

    // One frame of delta real seconds (scaled by the time scale for game time).
    void Step(float delta = Frame) {
        engine::core::Time::BeginFrame(delta);
        scenes.UpdateScenes();
        routines.Tick();
        scenes.EndFrame();
    }
    void Steps(int count, float delta = Frame) {
        for (int i = 0; i < count; ++i) Step(delta);
    }

    // Declared first: the host stops its animations on the runner when the scene goes.
    engine::core::RoutineRunner routines;
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene;
    engine::di::Container container;
    Common::Ecs::Shared::CoreSceneData* sceneData = nullptr;
    ::UI::UIMain* uiMain = nullptr;
};

} // namespace testing_ui
