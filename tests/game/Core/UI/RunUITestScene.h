#pragma once
// The run scene as its window parts see it: a 720 x 1280 canvas with a window holder, the main
// camera, the battle's character slot, the board's field point and figure slots, a world, and a
// container with the scene's interface services. "CoreGame" is a test window that carries the fly
// view and the place-figure hand. Frames are 0.125 s, a step the floats sum exactly.
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/Units/MonoUnitBattleSlot.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"
#include "Core/Tutorials/PlaceFigureTutorial.h"
#include "Core/UI/FlyTexts/UIFlyView.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIComponent.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/ecs/EventsBus.h"
#include "engine/ecs/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>

namespace testing_run_ui {

// The run window as far as the flying texts and the hand go.
class RunWindow final : public ::UI::UIComponent, public IGetUIFlyView, public Core::Tutorials::IPlaceFigureTutorialHolder {
public:
    [[nodiscard]] UIFlyView* GetUIFlyView() override { return FlyView; }
    [[nodiscard]] Core::Tutorials::PlaceFigureTutorial* GetPlaceFigureTutorial() const override { return Hand; }
    void Construct(engine::di::Container& container) override {
        if (FlyView != nullptr) FlyView->Construct(container);
    }
    UIFlyView* FlyView = nullptr;
    Core::Tutorials::PlaceFigureTutorial* Hand = nullptr;
};

class RunUIScene {
public:
    static constexpr float Frame = 0.125F;
    static constexpr glm::vec3 CharacterPoint{-3, 0, 0};
    static constexpr glm::vec3 FieldPoint{0, 2, 0};
    // Slot i sits at SlotX + i along x.
    static constexpr glm::vec3 FirstSlotPoint{-2, -3, 0};

    explicit RunUIScene(int figureSlots = 3) {
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
        engine::core::Time::Reset();
        scene = &scenes.CreateScene("Run");
        scenes.SetActiveScene(*scene);
        scene->Awake();
        auto& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::scene::Camera>();
        auto& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::RectTransform>().Stretch();
        uiMain = &canvas.AddComponent<::UI::UIMain>(routines);
        auto& windows = canvas.CreateChild("Windows");
        windows.AddComponent<engine::ui::RectTransform>().Stretch();
        uiMain->SetHolders({.UIHolder = &windows.GetTransform()});
        uiMain->AddPrefab<RunWindow>("CoreGame", [](engine::scene::SceneObject& root) {
            root.AddComponent<engine::ui::RectTransform>().Stretch();
            auto& window = root.AddComponent<RunWindow>();
            window.FlyView = &Core::UI::FlyTexts::BuildFlyView(root);
            window.Hand = &Core::Tutorials::BuildPlaceFigureTutorial(root);
        });
        Core::UI::FlyTexts::RegisterFlyTextTemplates(*uiMain);

        sceneData = &scene->CreateObject("SceneData").AddComponent<Common::Ecs::Shared::CoreSceneData>();
        sceneData->SetMainCamera(camera);
        sceneData->SetUIMain(uiMain);
        auto& character = scene->CreateObject("CharacterSlot");
        auto& characterSpawn = character.CreateChild("SpawnPoint");
        characterSpawn.GetTransform().SetPosition(CharacterPoint);
        sceneData->SpawnCharacterPointRef = &character.AddComponent<Core::AutoBattles::Units::MonoUnitBattleSlot>();
        sceneData->SpawnCharacterPointRef->SetSpawnPoint(&characterSpawn.GetTransform());
        auto& field = scene->CreateObject("FieldPoint");
        field.GetTransform().SetPosition(FieldPoint);
        sceneData->SpawnQuadrelFieldPointRef = engine::scene::Handle(&field.GetTransform());
        for (int i = 0; i < figureSlots; ++i) {
            auto& slot = scene->CreateObject("FigureSlot" + std::to_string(i));
            auto& spawn = slot.CreateChild("SpawnPoint");
            spawn.GetTransform().SetPosition(SlotPoint(i));
            auto& mono = slot.AddComponent<Core::Quadrels::MonoQuadrelFigureSlot>();
            mono.SetSpawnPoint(&spawn.GetTransform());
            sceneData->FigureSlotsList.push_back(&mono);
        }

        auto shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
        shared->World = std::make_unique<engine::ecs::World>();
        shared->SceneData = sceneData;
        world = shared->World.get();
        container.Bind<Common::Ecs::Shared::SharedDataProvider>();
        container.Bind<::UI::UIMainService>();
        container.Bind<Infrastructure::CameraProvider>();
        container.BindInstance<engine::tween::TweenManager>(tweens);
        container.BindInstance<engine::core::RoutineRunner>(routines);
        container.Resolve<Common::Ecs::Shared::SharedDataProvider>().SetSharedData(std::move(shared));
    }
    ~RunUIScene() {
        scene->Unload();
        engine::core::Time::Reset();
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{});
    }
    RunUIScene(const RunUIScene&) = delete;
    RunUIScene& operator=(const RunUIScene&) = delete;

    [[nodiscard]] static glm::vec3 SlotPoint(int i) { return FirstSlotPoint + glm::vec3(static_cast<float>(i) * 2, 0, 0); }
    ::UI::UIMainService& Service() { return container.Resolve<::UI::UIMainService>(); }
    // Opens the test run window.
    RunWindow& OpenRunWindow() {
        auto& window = Service().Get<RunWindow>();
        window.Show();
        return window;
    }
    [[nodiscard]] glm::vec2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // One frame: the services' ticks, the scene's objects, then the routines and tweens, then the
    // frame's end.
    void Step(float delta = Frame) {
        engine::core::Time::BeginFrame(delta);
        if (Ticks) Ticks();
        scenes.UpdateScenes();
        routines.Tick();
        tweens.Tick(engine::core::Time::DeltaTime(), engine::core::Time::UnscaledDeltaTime());
        scenes.EndFrame();
    }

    // The services' ticks of a frame, in their binding order.
    std::function<void()> Ticks;
    // Declared first: the host stops its animations on the runner when the scene goes.
    engine::core::RoutineRunner routines;
    engine::tween::TweenManager tweens;
    engine::scene::SceneManager scenes;
    engine::scene::Scene* scene = nullptr;
    engine::scene::Camera* camera = nullptr;
    engine::di::Container container;
    Common::Ecs::Shared::CoreSceneData* sceneData = nullptr;
    ::UI::UIMain* uiMain = nullptr;
    engine::ecs::World* world = nullptr;
};

} // namespace testing_run_ui
