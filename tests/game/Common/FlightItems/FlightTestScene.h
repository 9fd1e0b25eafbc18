/*
 * Builds a complete scene over files in a temporary folder for one test and takes it down again. A
 * derived fixture calls Build from its SetUp: it writes the JSON settings, creates the asset
 * provider over them, raises the scene with camera, canvas and flight layer, and binds the
 * services in the container. The shared data joins the two halves, since it points at the scene
 * data with the camera and the interface, and the provider in the container is given it. Screen
 * info and game time are reached through static calls and outlive a test, so Build sets both and
 * TearDown resets them.
 */
#pragma once
// An interface host over a 720 x 1280 canvas with a flight layer and the "UIFlightItem" and
// "UIStatItem" icon templates, a camera, and the asset provider over a resource folder of the
// test's own. Frames are 0.1 s of game time.
#include "Common/Ecs/Shared/SharedData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/FlightItems/UIFlightItem.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace flighttest {

struct FlightScene : testing::Test {
    // The fixture's address is part of the folder name, so two fixtures alive at once in a process
    // never share a folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("flight-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    engine::scene::SceneManager scenes;
    // Null until Build creates the scene; TearDown relies on that to know whether there is one to
    // unload.
    engine::scene::Scene* scene = nullptr;
    engine::core::RoutineRunner routines;
    engine::di::Container container;
    // Declared before the provider that is built over it, so it is destroyed after it.
    std::unique_ptr<engine::storage::Resources> resources;
    std::unique_ptr<Infrastructure::AssetProvider> assets;
    std::shared_ptr<Common::Ecs::Shared::CoreSharedData> shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
    ::UI::UIMain* uiMain = nullptr;
    engine::scene::Transform* flightLayer = nullptr;
    engine::scene::Camera* camera = nullptr;

    // flightConfig: the FlightItemsConfig asset's text, or empty for none.
    void Build(const std::string& flightConfig) {
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
        engine::core::Time::Reset();
        std::filesystem::create_directories(root);
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the provider is created. Without a flight config the settings are an empty object
        // and name none.
        std::ofstream(root / "GameSettings.json")
            << (flightConfig.empty() ? "{}" : R"({ "FlightItemsConfig": "FlightItemsConfig" })");
        if (!flightConfig.empty()) std::ofstream(root / "FlightItemsConfig.json") << flightConfig;
        resources = std::make_unique<engine::storage::Resources>(root);
        assets = std::make_unique<Infrastructure::AssetProvider>(*resources);

        scene = &scenes.CreateScene("Flights");
        scenes.SetActiveScene(*scene);
        scene->Awake();
        auto& cameraObject = scene->CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::scene::Camera>();
        auto& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::RectTransform>().Stretch();
        uiMain = &canvas.AddComponent<::UI::UIMain>(routines);
        auto& layer = canvas.CreateChild("FlightItems");
        layer.AddComponent<engine::ui::RectTransform>().Stretch();
        flightLayer = &layer.GetTransform();
        uiMain->SetHolders({.FlightItemsHolder = flightLayer});
        // Both names get the same builder: an image on the root and a text on a child, with
        // pointers to both handed to the flight item. The builder captures nothing, so it can run
        // long after this loop has ended.
        for (const char* name : {"UIFlightItem", "UIStatItem"}) {
            uiMain->Templates().Register(name, [](engine::scene::SceneObject& icon) {
                icon.AddComponent<engine::ui::RectTransform>();
                auto& image = icon.AddComponent<engine::ui::Image>();
                auto& label = icon.CreateChild("Text");
                label.AddComponent<engine::ui::RectTransform>();
                auto& text = label.AddComponent<engine::ui::Text>();
                icon.AddComponent<Common::FlightItems::UIFlightItem>(&image, &text);
            });
        }

        auto& sceneData = scene->CreateObject("SceneData").AddComponent<Common::Ecs::Shared::CoreSceneData>();
        sceneData.SetMainCamera(camera);
        sceneData.SetUIMain(uiMain);
        // A plain pointer to a component of the scene, valid only until the scene goes.
        shared->SceneData = &sceneData;
        container.BindInstance(*assets);
        container.Bind<Common::Ecs::Shared::SharedDataProvider>();
        container.Bind<Infrastructure::CameraProvider>();
        container.Bind<::UI::UIMainService>();
        container.Resolve<Common::Ecs::Shared::SharedDataProvider>().SetSharedData(shared);
    }
    void TearDown() override {
        // The scene goes first and the folder last, so the files are there for as long as scene
        // objects are.
        if (scene != nullptr) scene->Unload();
        engine::core::Time::Reset();
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{});
        std::filesystem::remove_all(root);
    }

    // Destroyed icons stay among the children until the frame ends, so those marked for it are
    // skipped, as are children that are no flight item.
    [[nodiscard]] std::vector<Common::FlightItems::UIFlightItem*> Icons() const {
        std::vector<Common::FlightItems::UIFlightItem*> icons;
        for (const auto& child : flightLayer->GetObject().GetChildren()) {
            if (child->IsPendingDestroy()) continue;
            if (auto* icon = child->GetComponent<Common::FlightItems::UIFlightItem>()) icons.push_back(icon);
        }
        return icons;
    }
};

} // namespace flighttest
