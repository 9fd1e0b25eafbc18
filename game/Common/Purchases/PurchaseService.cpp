/*
 * Connects the product catalogue to the payment service. On a device, Initialize registers the
 * products and passes in the events handler; when the store reports ready, the handler calls back
 * to keep the controller and cache prices. Later purchases reach the handler too, and go out
 * through OnPurchaseProcessed. In the editor the payment service is not contacted, so the
 * controller stays null and buying takes the substitute window instead.
 */
#include "Common/Purchases/PurchaseService.h"

#include "Common/Purchases/PurchaseSettings.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <fmt/format.h>

#include <string>

namespace Common::Purchases {

using namespace engine::services;

void PurchaseEventsHandler::OnInitialized(IStoreController& controller, IExtensionProvider& extensions) {
    _purchaseService.OnStoreInitialized(controller, extensions);
}

// The controller and extensions are left unset here, so a later BuyProduct stops at its "Not
// initialized" check.
void PurchaseEventsHandler::OnInitializeFailed(InitializationFailureReason reason,
                                               const std::optional<std::string>& message) {
    if (message) {
        _purchaseService.Debug(fmt::format("IAP Initialization Failed: {}. Message: {}", ToString(reason), *message));
    } else {
        _purchaseService.Debug(fmt::format("IAP Initialization Failed: {}", ToString(reason)));
    }
}

void PurchaseEventsHandler::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    _purchaseService.Debug(fmt::format("Purchase Failed: {}, Reason: {}", product.Id, ToString(reason)));
}

PurchaseProcessingResult PurchaseEventsHandler::ProcessPurchase(const Product& purchasedProduct) {
    _purchaseService.Debug("ProcessPurchase: " + purchasedProduct.Id);
    // The grant and the save record's write happen in here, before the answer.
    _purchaseService.OnPurchaseProcessed.Emit(purchasedProduct);
    return PurchaseProcessingResult::Complete;
}

// The handler receives *this before construction has finished, which is fine because it just
// stores the reference.
PurchaseService::PurchaseService(Infrastructure::AssetProvider& assetProvider, IPaymentService& paymentService,
                                 engine::app::Application& application, engine::storage::PreferenceStore& preferences)
    : _assetProvider(assetProvider), _paymentService(paymentService), _application(application),
      _preferences(preferences), _eventsHandler(*this) {}

bool PurchaseService::IsEditor() const { return _application.IsEditor(); }

// The bare pointer carries no ownership; callers here fetch it anew for each use instead of
// keeping it.
const PurchaseSettings* PurchaseService::Settings() const { return _assetProvider.Settings().PurchaseSettings.Get().get(); }

// Without settings the line is dropped, just as when debugging is switched off.
void PurchaseService::Debug(std::string_view line) const {
    const auto* settings = Settings();
    if (settings != nullptr && settings->IsPurchaseDebugging) engine::core::Log::Message(line);
}

void PurchaseService::Initialize() {
    const auto* settings = Settings();
    if (IsEditor()) {
        if (settings == nullptr) return;
        for (const auto& config : settings->PurchaseConfigs) {
            if (!config || config->GooglePlayId.empty()) continue;
            Debug("Registering product: store id: '" + config->GooglePlayId + "'");
            // Caches the text with its dollar sign, such as "$4.99", and no currency code, whereas
            // a device caches the price and the code separately.
            config->SetLocalizedPrice(_preferences, config->UsdPriceText());
        }
        return;
    }
    // Without settings the configuration stays empty, but the payment service is still initialized
    // with it.
    PurchasingConfiguration configuration;
    if (settings != nullptr) {
        for (const auto& config : settings->PurchaseConfigs) {
            if (!config) {
                engine::core::Log::Error("productsConfig is null");
                continue;
            }
            if (config->GooglePlayId.empty()) continue;
            Debug(fmt::format("Registering product: {} store id: '{} type: {}", config->InGameId, config->GooglePlayId,
                              ToString(config->ProductType)));
            // The authored dollar price as the decimal it was written as, not the float's binary value.
            configuration.AddProduct(config->InGameId, config->ProductType, {{StoreName, config->GooglePlayId}},
                                     std::stod(fmt::format("{}", config->Usd)));
        }
    }
    Debug(fmt::format("Builder contains {} products", configuration.Products.size()));
    // The handler is a member passed by reference, so this service must live as long as the
    // payment service may call it.
    _paymentService.Initialize(_eventsHandler, configuration);
}

void PurchaseService::OnStoreInitialized(IStoreController& controller, IExtensionProvider& extensions) {
    Debug("Purchasing initialized");
    // Just the addresses are kept, so both objects must outlive their use through the getters.
    // From here on BuyProduct gets past its readiness check.
    _storeController = &controller;
    _storeExtensionProvider = &extensions;
    const auto* settings = Settings();
    for (const auto& product : controller.AllProducts()) {
        Debug("------InitPurchaseInfo------");
        // A skipped product keeps whatever price an earlier start cached.
        if (!product.AvailableToPurchase) {
            engine::core::Log::Message("Unavailable product: " + product.StoreSpecificId);
            continue;
        }
        std::shared_ptr<const PurchaseConfig> config;
        // Matches on InGameId, the id each product was registered under; a product with no config
        // is skipped, and its price is not cached.
        if (settings == nullptr || !settings->TryGetPurchaseAsset(product.Id, config)) continue;
        config->SetLocalizedPrice(_preferences, fmt::format("{}", product.Metadata.LocalizedPrice));
        config->SetIsoCurrencyCode(_preferences, product.Metadata.IsoCurrencyCode);
    }
}

} // namespace Common::Purchases
