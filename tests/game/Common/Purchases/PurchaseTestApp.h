/*
 * Builds a complete purchase setup for one test: JSON configs go in, and a local store drives the
 * real services. CheckingPayments sits on both sides of that store. The purchase service sees it
 * as the payment service, and the local store sees it as the listener, so each callback passes
 * through it and can be observed. PurchaseTestApp makes the parts in the order they depend on each
 * other and starts the store last. After that, time moves for the store only when a test calls
 * Frames.
 */
#pragma once
// The project's store services over the local payment stand-in, a real reward service and save
// service, and recording analytics.
#include "game/Common/Analytics/AnalyticsTestApp.h"

#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseRewardService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Save/SaveService.h"
#include "Rewards/RewardService.h"

#include "engine/di/Container.h"
#include "engine/services/LocalPaymentService.h"
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PurchaseTesting {

// Maps setting names to asset paths. The PurchaseSettings path has to match the key of the
// settings entry in Catalogue.
inline constexpr const char* PurchaseSettingsJson = R"({
  "AnalyticsSettings": "AnalyticsSettings", "EnergyConfig": "EnergyConfig", "LevelsConfig": "Levels/Levels",
  "PurchaseSettings": "Purchases/Settings"})";

// Pairs of asset path and JSON text. Configs refer to each other by path, so renaming an item
// entry means changing the rewards that name it. Unlisted has neither a store id nor rewards,
// which gives the tests a product that is known to the settings but not to the store.
inline std::vector<std::pair<std::string, std::string>> Catalogue() {
    return {
        {"Items/Hard", R"({"Id": "hard"})"},
        {"Items/Soft", R"({"Id": "soft"})"},
        {"Purchases/Gems", R"({"InGameId": "gems", "GooglePlayId": "gp.gems", "Usd": 4.99,
          "RewardDatas": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Hard", "Count": 100}]}]})"},
        {"Purchases/Coins", R"({"InGameId": "coins", "GooglePlayId": "gp.coins", "Usd": 1.99,
          "RewardDatas": [{"$type": "GiveItems", "ItemDatas": [{"Config": "Items/Soft", "Count": 5000},
                                                              {"Config": "Items/Hard", "Count": 50}]}]})"},
        {"Purchases/Unlisted", R"({"InGameId": "unlisted", "Usd": 9.99})"},
        {"Purchases/Settings", R"({"IsPurchaseDebugging": true,
          "PurchaseConfigs": ["Purchases/Gems", "Purchases/Coins", "Purchases/Unlisted"]})"},
    };
}

// Passes everything on to the store's own listener; after each processed purchase it reads the
// preference file from disk, as the next start would.
class CheckingPayments final : public engine::services::IPaymentService, public engine::services::IStoreListener {
public:
    // The file must be the one the app's preferences write to, or the records read back would say
    // nothing about the save.
    explicit CheckingPayments(std::filesystem::path file) : _file(std::move(file)) {}

    // Puts this object between the two sides. The listener is stored before Local starts, so a
    // callback made during that call already finds it. Only its address is kept, so it has to live
    // as long as callbacks can come.
    void Initialize(engine::services::IStoreListener& listener,
                    const engine::services::PurchasingConfiguration& configuration) override {
        _listener = &listener;
        Local.Initialize(*this, configuration);
    }
    void OnInitialized(engine::services::IStoreController& controller,
                       engine::services::IExtensionProvider& extensions) override {
        _listener->OnInitialized(controller, extensions);
    }
    void OnInitializeFailed(engine::services::InitializationFailureReason reason,
                            const std::optional<std::string>& message) override {
        _listener->OnInitializeFailed(reason, message);
    }
    void OnPurchaseFailed(const engine::services::Product& product,
                          engine::services::PurchaseFailureReason reason) override {
        _listener->OnPurchaseFailed(product, reason);
    }
    // The service handles the purchase first and the file is read afterwards, so the record shows
    // what was on disk when the answer was given. The answer itself goes back unchanged.
    engine::services::PurchaseProcessingResult ProcessPurchase(const engine::services::Product& product) override {
        const auto result = _listener->ProcessPurchase(product);
        // A new store is opened for each purchase because the app's own store could also show
        // values that are not yet on disk.
        const engine::storage::PreferenceStore onDisk(_file);
        RecordsOnDiskAtAnswer.push_back(onDisk.GetString(Common::Save::SaveService::GameStateSaveKey));
        Answers.push_back(result);
        return result;
    }

    engine::services::LocalPaymentService Local;
    // Filled in step with Answers: the same index in both lists belongs to the same purchase.
    std::vector<std::string> RecordsOnDiskAtAnswer;
    std::vector<engine::services::PurchaseProcessingResult> Answers;

private:
    std::filesystem::path _file;
    // Null until Initialize has run; the forwarding callbacks use it without a test.
    engine::services::IStoreListener* _listener = nullptr;
};

class PurchaseTestApp {
public:
    // The initialisers run in the order the members are declared, not as listed here. Payments and
    // Save both take parts of Analytics, which is why Analytics is declared first.
    explicit PurchaseTestApp(bool isEditor = false)
        : Analytics(isEditor, PurchaseSettingsJson, Catalogue()), Payments(Analytics.App->Preferences().File()),
          Save(Analytics.State, Analytics.App->Preferences()) {
        // Bound before the project reward service receives the container, so whatever it resolves
        // there is already present.
        Container.BindInstance(*Analytics.Inventory);
        Container.BindInstance(*Analytics.Assets);
        Container.BindInstance(Analytics.State);
        ProjectRewards = std::make_unique<Rewards::ProjectRewardService>(Container, Rewards);
        Purchase = std::make_unique<Common::Purchases::PurchaseService>(*Analytics.Assets, Payments, *Analytics.App,
                                                                         Analytics.App->Preferences());
        Buy = std::make_unique<Common::Purchases::BuyPurchaseService>(*Purchase, *Analytics.Proxy);
        Granting = std::make_unique<Common::Purchases::PurchaseRewardService>(
            *Purchase, *Buy, *Analytics.Assets, Analytics.State, *ProjectRewards, *Analytics.Proxy, Save);
        // Runs last, when Buy and Granting exist, so no store callback can arrive before the
        // services that act on it.
        Purchase->Initialize();
    }

    // Frames of the payment stand-in.
    void Frames(int count) {
        // Only the local store is ticked, by a sixtieth of a second per step; the application's
        // own frames do not run.
        for (int i = 0; i < count; ++i) Payments.Local.Tick(1.0F / 60);
    }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. With an unknown
    // id the test is marked as failed and the pointer is returned as the lookup left it.
    [[nodiscard]] Common::Purchases::PurchaseConfigPtr Config(const std::string& id) const {
        Common::Purchases::PurchaseConfigPtr config;
        EXPECT_TRUE(Purchase->Settings()->TryGetPurchaseAsset(id, config)) << id;
        return config;
    }
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, json] : Analytics.Mobile.Events) names.push_back(name);
        return names;
    }
    // Gives a reference into the save, not a copy, so a test sees later changes and could also
    // make some itself.
    [[nodiscard]] Common::Purchases::PurchasesState& Purchases() const { return Analytics.Save().PurchasesState; }

    // Declaration order matters twice: members are built from top to bottom and destroyed from
    // bottom to top, so each service goes before the objects it was given.
    AnalyticsTesting::AnalyticsTestApp Analytics;
    CheckingPayments Payments;
    engine::di::Container Container;
    Rewards::RewardService Rewards;
    Common::Save::SaveService Save;
    std::unique_ptr<Rewards::ProjectRewardService> ProjectRewards;
    std::unique_ptr<Common::Purchases::PurchaseService> Purchase;
    std::unique_ptr<Common::Purchases::BuyPurchaseService> Buy;
    std::unique_ptr<Common::Purchases::PurchaseRewardService> Granting;
};

} // namespace PurchaseTesting
