/*
 * The constructor writes resource files into a fresh folder, starts the application on them and
 * builds the services; the destructor takes it all down again. Services are built on one another,
 * so they are made from the asset provider up to the init service and dropped the other way round.
 * Initialize() is left to the test, which can fill the preferences first. After a restart through
 * MakeServices(), references into the old provider's state are no longer valid.
 */
#pragma once
// A headless application with its own resources and data folders, and the save services over it.
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/InitGameStateService.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace SaveTesting {

// Settings used unless a test writes its own: a coin item and two start stacks.
inline constexpr const char* DefaultSettings =
    R"({"AutoSavePeriod": 300, "StartItems": [{"Config": "Items/Coin", "Count": 5}, {"Config": "Items/Gem", "Count": 2}]})";

// Use one at a time: the frame time settings are static, and the destructor resets them for the
// whole process.
class SaveTestApp {
public:
    explicit SaveTestApp(std::string_view settingsJson = DefaultSettings) {
        // The process id keeps test programs that run side by side apart, and the counter does so
        // for the apps of one program: in process 812 the first two folders end in 812-0 and
        // 812-1.
        static std::atomic<int> counter{0};
        Root = std::filesystem::temp_directory_path() /
               ("tb-save-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a folder left by a run that crashed may have the same
        // name.
        std::filesystem::remove_all(Root);
        WriteResource("GameSettings", settingsJson);
        WriteResource("Items/Coin", R"({"Id": "coin", "TextSpriteName": "coin_icon"})");
        WriteResource("Items/Gem", R"({"Id": "gem", "TextSpriteName": "gem_icon"})");
        // The one-unit wave test levels give each battle.
        WriteResource("Units/Wave", "{}");
        std::filesystem::create_directories(Root / "data");
        engine::app::ApplicationOptions options;
        options.ResourcesDir = Root / "resources";
        options.DataDir = Root / "data";
        App = std::make_unique<engine::app::Application>(options);
        // "Lobby" has to be registered before Start() asks for it. The empty builders add no
        // objects to the scenes.
        App->Scenes().RegisterBuilder("Lobby", [](engine::scene::Scene&) {});
        App->Scenes().RegisterBuilder("Gameplay", [](engine::scene::Scene&) {});
        App->Start("Lobby");
        // Long frames, so that minutes of real time take few frames.
        engine::core::Time::SetMaximumDeltaTime(1000);
        MakeServices();
    }

    ~SaveTestApp() {
        // Comes before Quit(), so that the service has let go of the application's notices by
        // then.
        if (Init) Init->Dispose();
        App->Quit();
        DropServices();
        App.reset();
        engine::core::Time::Reset();
        std::filesystem::remove_all(Root);
    }

    SaveTestApp(const SaveTestApp&) = delete;
    SaveTestApp& operator=(const SaveTestApp&) = delete;

    // A name may contain folders: "Items/Coin" becomes resources/Items/Coin.json. Writing the same
    // name again replaces the file.
    void WriteResource(const std::string& name, std::string_view json) const {
        const auto path = Root / "resources" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }

    [[nodiscard]] engine::storage::PreferenceStore& Preferences() const { return App->Preferences(); }

    // The services of one process start; a second call is a restart over the same store.
    void MakeServices() {
        // The old set ends before the new one begins, as in a real restart, so two sets never work
        // on the same preferences.
        DropServices();
        Assets = std::make_unique<Infrastructure::AssetProvider>(App->GetResources());
        Provider = std::make_unique<Common::Save::GameStateProvider>();
        Save = std::make_unique<Common::Save::SaveService>(*Provider, App->Preferences());
        Updater = std::make_unique<Common::Save::SaveUpdaterService>(*Provider);
        Init = std::make_unique<Common::Save::InitGameStateService>(*Assets, *Provider, *Save, *Updater,
                                                                   App->Preferences(), App->Scenes(), *App);
    }

    void DropServices() {
        // Init is null before the first MakeServices() and after an earlier drop, which makes
        // repeated calls harmless.
        if (Init) Init->Dispose();
        Init.reset();
        Updater.reset();
        Save.reset();
        Provider.reset();
        Assets.reset();
    }

    // Frames of dt real seconds each.
    void RunFrames(int count, float dt) const {
        for (int i = 0; i < count; ++i) App->RunFrame(dt);
    }

    std::filesystem::path Root;
    // Declared ahead of the services: members are destroyed backwards, so the services would go
    // first even without the explicit drop.
    std::unique_ptr<engine::app::Application> App;
    std::unique_ptr<Infrastructure::AssetProvider> Assets;
    std::unique_ptr<Common::Save::GameStateProvider> Provider;
    std::unique_ptr<Common::Save::SaveService> Save;
    std::unique_ptr<Common::Save::SaveUpdaterService> Updater;
    std::unique_ptr<Common::Save::InitGameStateService> Init;
};

} // namespace SaveTesting
