// One bought product processed as the payment service answers it: five item grants, the record
// listed, serialised and written before the answer. The write's file sync is measured apart.
#include "Common/Analytics/AnalyticsEventFactory.h"
#include "Common/Analytics/AnalyticsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseRewardService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardService.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/services/OutsideServices.h"
#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Times a purchase from the payment handler's call to its result, and the preference store's flush
// on its own. Stub outside services answer at once, so their cost stays out of the figures. Store
// writes a small set of resource files, starts an application over them and wires the real
// services together. Each benchmark makes its own Store on tmpfs or on the temp folder's disk;
// comparing the two shows the cost of the file sync.
struct NoMobile final : engine::services::IMobileAnalyticsService {
    bool Activate(const std::string&) override { return true; }
    void ReportEvent(const std::string&, const std::string&) override {}
};
struct NoProduct final : engine::services::IProductAnalyticsService {
    void SetLoggingEnabled(bool) override {}
    bool Initialize(const std::string&) override { return true; }
    void SetSessionEventsEnabled(bool) override {}
    void LogEvent(const std::string&, const engine::services::EventFields&) override {}
};
struct NoSocial final : engine::services::ISocialService {
    bool IsInitialized() const override { return true; }
    // Calls back before returning, so whatever waits for this service goes on within the same
    // call. The callback must hold a function: calling an empty one throws.
    void Initialize(std::function<void()> onDone) override { onDone(); }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>, const engine::services::EventFields&) override {}
};
struct NoPayments final : engine::services::IPaymentService {
    // Drops the listener, so no purchase ever arrives from this side; Store::Process calls the
    // handler itself.
    void Initialize(engine::services::IStoreListener&, const engine::services::PurchasingConfiguration&) override {}
};

void Write(const std::filesystem::path& file, const std::string& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

// A mid-game player's record: some levels, chests and items.
void OrdinaryRecord(Common::Save::GameState& state) {
    for (int i = 0; i < 10; ++i) state.LevelsState.LevelStates.GetOrCreateState("level_" + std::to_string(i)).MaxCompletedBattles = i;
    for (int i = 0; i < 10; ++i) state.ChestStates.GetOrCreateState("chest_" + std::to_string(i)).OpenCount = i;
    // These ids (item_0 to item_9) differ from the granted ones (i0 to i4), so the grants do not
    // change these ten entries.
    for (int i = 0; i < 10; ++i) state.InventoryState.ItemsByIds["item_" + std::to_string(i)] = i * 10.0;
}

// The store's services over a data folder in root; root on tmpfs makes the file's sync nearly free.
class Store {
public:
    // Order matters here: the folder is cleared, the resource files are written, the application
    // is opened over them, and only then are the services built, each after the ones it is given.
    explicit Store(const std::filesystem::path& root) : _root(root) {
        // Anything left in the folder goes first, so saved preferences from an earlier run cannot
        // change the result. The root must therefore be a folder of the benchmark's own.
        std::filesystem::remove_all(root);
        std::string items;
        for (int i = 0; i < 5; ++i) {
            Write(root / "resources/Items" / ("I" + std::to_string(i) + ".json"), R"({"Id": "i)" + std::to_string(i) + "\"}");
            // Joins the five grants into one JSON list; the separator is skipped for i = 0, so the
            // list does not open with a comma.
            items += std::string(i ? ", " : "") + R"({"$type": "GiveItems", "ItemDatas": [{"Config": "Items/I)" +
                     std::to_string(i) + R"(", "Count": 10}]})";
        }
        // The files refer to each other by path without the extension: the game settings name the
        // purchase settings, those name the pack, and the pack's rewards name the items. Renaming
        // one file means changing the reference to it as well.
        Write(root / "resources/GameSettings.json", R"({"PurchaseSettings": "Purchases/Settings"})");
        Write(root / "resources/Purchases/Pack.json",
              R"({"InGameId": "pack", "GooglePlayId": "pack", "Usd": 4.99, "RewardDatas": [)" + items + "]}");
        Write(root / "resources/Purchases/Settings.json", R"({"PurchaseConfigs": ["Purchases/Pack"]})");
        engine::app::ApplicationOptions options;
        options.ResourcesDir = root / "resources";
        options.DataDir = root / "data";
        options.IsEditor = false;
        _app = std::make_unique<engine::app::Application>(options);
        _assets = std::make_unique<Infrastructure::AssetProvider>(_app->GetResources());
        // The state has to be in place before the next line fills it.
        _state.SetState(std::make_unique<Common::Save::GameState>());
        OrdinaryRecord(_state.State());
        _inventory = std::make_unique<Inventories::InventoryService>(*_assets, _state);
        // The container gets references to objects this class owns. They are bound before the
        // reward service receives the container, so they are there whenever it looks them up.
        _container.BindInstance(*_inventory);
        _container.BindInstance(*_assets);
        _container.BindInstance(_state);
        _projectRewards = std::make_unique<Rewards::ProjectRewardService>(_container, _rewards);
        _factory = std::make_unique<Common::Analytics::AnalyticsEventFactory>(_state, *_inventory, *_assets);
        _analytics = std::make_unique<Common::Analytics::AnalyticsService>(*_assets, *_app, _mobile, _product, _social);
        _analytics->Initialize();
        _proxy = std::make_unique<Common::Analytics::ProxyAnalyticsService>(*_factory, *_analytics);
        _save = std::make_unique<Common::Save::SaveService>(_state, _app->Preferences());
        _purchase = std::make_unique<Common::Purchases::PurchaseService>(*_assets, _payments, *_app, _app->Preferences());
        _buy = std::make_unique<Common::Purchases::BuyPurchaseService>(*_purchase, *_proxy);
        // Built last, since it takes most of the services made above. Store makes no call to it
        // and only keeps it alive beside the purchase service it was given.
        _granting = std::make_unique<Common::Purchases::PurchaseRewardService>(*_purchase, *_buy, *_assets, _state,
                                                                                *_projectRewards, *_proxy, *_save);
    }
    ~Store() { std::filesystem::remove_all(_root); }

    // Stands in for the payment service's call, with the same product each time. The result is
    // returned so that the benchmarks can keep the call from being optimised away.
    engine::services::PurchaseProcessingResult Process() { return _purchase->EventsHandler().ProcessPurchase(_bought); }
    engine::storage::PreferenceStore& Preferences() { return _app->Preferences(); }

private:
    // Members are destroyed in reverse order, so each service goes before the objects it refers
    // to: the granting service first, the application after everything built on it, and the stubs
    // after that. A new member belongs below all it is given.
    std::filesystem::path _root;
    NoMobile _mobile;
    NoProduct _product;
    NoSocial _social;
    NoPayments _payments;
    std::unique_ptr<engine::app::Application> _app;
    std::unique_ptr<Infrastructure::AssetProvider> _assets;
    Common::Save::GameStateProvider _state;
    std::unique_ptr<Inventories::InventoryService> _inventory;
    engine::di::Container _container;
    Rewards::RewardService _rewards;
    std::unique_ptr<Rewards::ProjectRewardService> _projectRewards;
    std::unique_ptr<Common::Analytics::AnalyticsEventFactory> _factory;
    std::unique_ptr<Common::Analytics::AnalyticsService> _analytics;
    std::unique_ptr<Common::Analytics::ProxyAnalyticsService> _proxy;
    std::unique_ptr<Common::Save::SaveService> _save;
    std::unique_ptr<Common::Purchases::PurchaseService> _purchase;
    std::unique_ptr<Common::Purchases::BuyPurchaseService> _buy;
    std::unique_ptr<Common::Purchases::PurchaseRewardService> _granting;
    // The ids and the price repeat those in Pack.json, written by the constructor; change them
    // together.
    engine::services::Product _bought{"pack", "pack", engine::services::ProductType::Consumable, true, {4.99, "USD"}};
};

// For base /tmp, name disk and process 1234 this gives /tmp/tb-purchase-bench-disk-1234. The
// process id keeps two runs at once from clearing each other's folders, and the name does the same
// for the benchmarks within one run.
std::filesystem::path Root(const char* base, const char* name) {
    return std::filesystem::path(base) / ("tb-purchase-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
}

// The save's write lands on tmpfs, where the sync costs next to nothing: the processing itself.
void BM_PurchaseProcessedWithoutFileSync(benchmark::State& state) {
    // Declared before the store, so it is in place while the store is built and is still there
    // when the store is destroyed.
    const engine::core::RecordingLog quiet;
    Store store(Root("/dev/shm", "shm"));
    // Building the store happens before the loop and is not timed.
    for (auto _ : state) benchmark::DoNotOptimize(store.Process());
}
BENCHMARK(BM_PurchaseProcessedWithoutFileSync)->Unit(benchmark::kMicrosecond);

// The same on the temp folder's disk, sync included.
void BM_PurchaseProcessedOnDisk(benchmark::State& state) {
    const engine::core::RecordingLog quiet;
    Store store(Root("/tmp", "disk"));
    for (auto _ : state) benchmark::DoNotOptimize(store.Process());
}
BENCHMARK(BM_PurchaseProcessedOnDisk)->Unit(benchmark::kMicrosecond);

// The store's flush alone on that disk: what the sync adds.
void BM_StoreFlushOnDisk(benchmark::State& state) {
    const engine::core::RecordingLog quiet;
    Store store(Root("/tmp", "flush"));
    // One purchase goes through first, untimed, so the flushed preferences hold what a processed
    // purchase leaves there.
    store.Process();
    // Nothing is changed between flushes, so each one works on the same contents.
    for (auto _ : state) benchmark::DoNotOptimize(store.Preferences().Flush());
}
BENCHMARK(BM_StoreFlushOnDisk)->Unit(benchmark::kMicrosecond);

// The store's flush alone on tmpfs: the file's text and the calls around it, next to no sync.
void BM_StoreFlushWithoutFileSync(benchmark::State& state) {
    const engine::core::RecordingLog quiet;
    Store store(Root("/dev/shm", "shm-flush"));
    // The same preparation as for the disk, so the two flush figures differ only by where the file
    // lies.
    store.Process();
    for (auto _ : state) benchmark::DoNotOptimize(store.Preferences().Flush());
}
BENCHMARK(BM_StoreFlushWithoutFileSync)->Unit(benchmark::kMicrosecond);

} // namespace
