/*
 * Builds a throwaway application in a temporary directory and records what the analytics code
 * hands to the outside services. The constructor writes JSON resources first, then starts the
 * application, the asset provider, the save state, the inventory and last the analytics objects,
 * each over the ones before it. Events go from Proxy through Service into the recorders Mobile,
 * Product and SocialNetwork, where a test reads them back. The engine's Time is shared by the
 * whole process, so the destructor resets it for the next test.
 */
#pragma once
// The analytics services over their own resources, a fresh save record and recording outside services.
#include "Common/Analytics/AnalyticsEventFactory.h"
#include "Common/Analytics/AnalyticsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/services/OutsideServices.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace AnalyticsTesting {

using engine::services::EventFields;

struct MobileAnalytics final : engine::services::IMobileAnalyticsService {
    std::vector<std::string> Keys;
    std::vector<std::pair<std::string, std::string>> Events;
    bool Activate(const std::string& key) override {
        Keys.push_back(key);
        return true;
    }
    void ReportEvent(const std::string& name, const std::string& jsonText) override { Events.emplace_back(name, jsonText); }
};

// Setup calls are kept as text in one list, so their order can be checked, while events go to a
// list of their own and can be cleared without losing the setup history.
struct ProductAnalytics final : engine::services::IProductAnalyticsService {
    std::vector<std::string> Calls;
    std::vector<std::pair<std::string, EventFields>> Events;
    void SetLoggingEnabled(bool enabled) override { Calls.push_back(enabled ? "logging on" : "logging off"); }
    bool Initialize(const std::string& key) override {
        Calls.push_back("initialise " + key);
        return true;
    }
    void SetSessionEventsEnabled(bool enabled) override { Calls.push_back(enabled ? "sessions on" : "sessions off"); }
    void LogEvent(const std::string& name, const EventFields& data) override { Events.emplace_back(name, data); }
};

struct Social final : engine::services::ISocialService {
    bool Initialized = false;
    bool Succeeds = true;
    int Activations = 0;
    std::vector<std::string> Events;
    bool IsInitialized() const override { return Initialized; }
    void Initialize(std::function<void()> onDone) override {
        // The callback runs at once and also after a failure, so the caller has to ask
        // IsInitialized() for the outcome. With Succeeds false, onDone still arrives but
        // Initialized stays false.
        Initialized = Succeeds;
        onDone();
    }
    void ActivateApp() override { ++Activations; }
    // Keeps the name alone; the value and the fields are dropped.
    void LogAppEvent(const std::string& name, std::optional<float>, const EventFields&) override { Events.push_back(name); }
};

// Maps setting names to resource names. Passing "{}" instead leaves the energy and level configs
// unnamed, although their files are still written.
inline constexpr const char* DefaultSettings = R"({
  "AnalyticsSettings": "AnalyticsSettings", "EnergyConfig": "EnergyConfig", "LevelsConfig": "Levels/Levels"})";

class AnalyticsTestApp {
public:
    // extraResources: more assets (name, JSON) written before the services start.
    explicit AnalyticsTestApp(bool isEditor = false, const char* settingsJson = DefaultSettings,
                              const std::vector<std::pair<std::string, std::string>>& extraResources = {}) {
        static std::atomic<int> counter{0};
        // Process id plus counter keeps directories apart, both for test processes running side by
        // side and for two apps alive in one test.
        Root = std::filesystem::temp_directory_path() /
               ("tb-analytics-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a run that ended without its destructor may have left files
        // under the same name.
        std::filesystem::remove_all(Root);
        WriteResource("GameSettings", settingsJson);
        WriteResource("AnalyticsSettings", R"({"VaronelKey": "varonel-key-1", "DravikKey": "dravik-key-2"})");
        WriteResource("EnergyConfig", R"({"EnergyItemConfig": "Items/Energy"})");
        WriteResource("Items/Energy", R"({"Id": "energy"})");
        // The position matters: an extra resource may replace one of the files written above, but
        // a "Levels/Levels" or "Levels/L1" given here is overwritten by the lines below.
        for (const auto& [name, json] : extraResources) WriteResource(name, json);
        WriteResource("Levels/Levels", R"({"Levels": ["Levels/L1", "Levels/L2", "Levels/L3"]})");
        for (const char* id : {"L1", "L2", "L3"}) WriteResource(std::string("Levels/") + id, std::string(R"({"Id": ")") + id + "\"}");
        std::filesystem::create_directories(Root / "data");
        engine::app::ApplicationOptions options;
        options.ResourcesDir = Root / "resources";
        options.DataDir = Root / "data";
        options.IsEditor = isEditor;
        App = std::make_unique<engine::app::Application>(options);
        Assets = std::make_unique<Infrastructure::AssetProvider>(App->GetResources());
        // Save() and the objects below read through State, so it needs its record before they are
        // used.
        State.SetState(std::make_unique<Common::Save::GameState>());
        Inventory = std::make_unique<Inventories::InventoryService>(*Assets, State);
        Factory = std::make_unique<Common::Analytics::AnalyticsEventFactory>(State, *Inventory, *Assets);
        Service = std::make_unique<Common::Analytics::AnalyticsService>(*Assets, *App, Mobile, Product, SocialNetwork);
        Service->Initialize();
        Proxy = std::make_unique<Common::Analytics::ProxyAnalyticsService>(*Factory, *Service);
    }

    ~AnalyticsTestApp() {
        // Users go before what they use: Proxy holds on to Service, and Service was built over
        // App. The directory is removed last, when the application no longer runs.
        Proxy.reset();
        Service.reset();
        App.reset();
        engine::core::Time::Reset();
        std::filesystem::remove_all(Root);
    }

    AnalyticsTestApp(const AnalyticsTestApp&) = delete;
    AnalyticsTestApp& operator=(const AnalyticsTestApp&) = delete;

    void WriteResource(const std::string& name, const std::string& json) const {
        // A name may hold slashes: "Levels/L1" becomes resources/Levels/L1.json, which is why the
        // parent directories are created. The temporary stream closes at the end of its statement,
        // so the text is on disk when the method returns.
        const auto path = Root / "resources" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }

    [[nodiscard]] Common::Save::GameState& Save() const { return State.State(); }

    std::filesystem::path Root;
    // Declared ahead of Service, which is given them in its constructor, so they outlive it.
    MobileAnalytics Mobile;
    ProductAnalytics Product;
    Social SocialNetwork;
    std::unique_ptr<engine::app::Application> App;
    std::unique_ptr<Infrastructure::AssetProvider> Assets;
    Common::Save::GameStateProvider State;
    std::unique_ptr<Inventories::InventoryService> Inventory;
    std::unique_ptr<Common::Analytics::AnalyticsEventFactory> Factory;
    std::unique_ptr<Common::Analytics::AnalyticsService> Service;
    std::unique_ptr<Common::Analytics::ProxyAnalyticsService> Proxy;
};

} // namespace AnalyticsTesting
