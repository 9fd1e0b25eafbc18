#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/services/Payments.h"

#include <string_view>

namespace engine::app {
class Application;
}
namespace engine::storage {
class PreferenceStore;
}
namespace Infrastructure {
class AssetProvider;
}

namespace Common::Purchases {

class PurchaseService;
struct PurchaseSettings;

// The listener handed to the payment service. A processed purchase is granted and saved by the
// listeners of OnPurchaseProcessed before it is answered complete, so a crash cannot lose it.
class PurchaseEventsHandler final : public engine::services::IStoreListener {
public:
    explicit PurchaseEventsHandler(PurchaseService& purchaseService) : _purchaseService(purchaseService) {}

    void OnInitialized(engine::services::IStoreController& controller,
                       engine::services::IExtensionProvider& extensions) override;
    void OnInitializeFailed(engine::services::InitializationFailureReason reason,
                            const std::optional<std::string>& message) override;
    void OnPurchaseFailed(const engine::services::Product& product,
                          engine::services::PurchaseFailureReason reason) override;
    engine::services::PurchaseProcessingResult ProcessPurchase(const engine::services::Product& purchasedProduct) override;

private:
    PurchaseService& _purchaseService;
};

// Registers the catalogue with the payment service at start and caches each product's price.
class PurchaseService final : public engine::di::IInitializable {
public:
    static constexpr const char* StoreName = "GooglePlay";

    using Deps = engine::di::Deps<Infrastructure::AssetProvider, engine::services::IPaymentService,
                                  engine::app::Application, engine::storage::PreferenceStore>;
    PurchaseService(Infrastructure::AssetProvider& assetProvider, engine::services::IPaymentService& paymentService,
                    engine::app::Application& application, engine::storage::PreferenceStore& preferences);

    void Initialize() override;

    // Both set once the payment service reports ready.
    [[nodiscard]] engine::services::IStoreController* StoreController() const { return _storeController; }
    [[nodiscard]] engine::services::IExtensionProvider* StoreExtensionProvider() const { return _storeExtensionProvider; }
    [[nodiscard]] bool IsEditor() const;
    // Null when the settings have no catalogue.
    [[nodiscard]] const PurchaseSettings* Settings() const;
    [[nodiscard]] engine::services::IStoreListener& EventsHandler() { return _eventsHandler; }
    void Debug(std::string_view line) const;

    engine::core::Signal<const engine::services::Product&> OnPurchaseProcessed;

private:
    friend class PurchaseEventsHandler;
    void OnStoreInitialized(engine::services::IStoreController& controller,
                            engine::services::IExtensionProvider& extensions);

    Infrastructure::AssetProvider& _assetProvider;
    engine::services::IPaymentService& _paymentService;
    engine::app::Application& _application;
    engine::storage::PreferenceStore& _preferences;
    PurchaseEventsHandler _eventsHandler;
    engine::services::IStoreController* _storeController = nullptr;
    engine::services::IExtensionProvider* _storeExtensionProvider = nullptr;
};

} // namespace Common::Purchases
