/*
 * Answers purchases from a product list built out of the configuration. Initialize keeps the
 * listener and queues the list; until that call runs, WithId finds nothing. A purchase travels
 * through the schedule as an id, and Process looks it up and asks the listener, again and again
 * until the answer is Complete.
 */
#include "engine/services/LocalPaymentService.h"

#include <stdexcept>

namespace engine::services {

const char* ToString(ProductType type) { return type == ProductType::NonConsumable ? "NonConsumable" : "Consumable"; }

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

void LocalPaymentService::Initialize(IStoreListener& listener, const PurchasingConfiguration& configuration) {
    // _listener is set right away, so a second call throws even before the first has been
    // answered.
    if (_listener != nullptr) throw std::logic_error("LocalPaymentService: initialised twice");
    _listener = &listener;
    std::vector<Product> products;
    for (const auto& definition : configuration.Products) {
        const auto store = definition.StoreIds.find(StoreName);
        Product product;
        product.Id = definition.Id;
        // With Id "coins" and a "GooglePlay" entry "coins_10" this becomes "coins_10"; without the
        // entry it stays "coins". WithId still matches on Id only.
        product.StoreSpecificId = store != definition.StoreIds.end() ? store->second : definition.Id;
        product.Type = definition.Type;
        product.AvailableToPurchase = true;
        product.Metadata = {definition.DefaultUsdPrice, CurrencyCode};
        products.push_back(std::move(product));
    }
    _schedule.NextFrame([this, products = std::move(products)]() mutable {
        // Filled before the listener is told, so it can look up and buy products inside
        // OnInitialized. The list does not change afterwards, which keeps pointers from WithId
        // valid.
        _products = std::move(products);
        _initialized = true;
        _listener->OnInitialized(*this, *this);
    });
}

const Product* LocalPaymentService::WithId(const std::string& id) const {
    for (const auto& product : _products) {
        if (product.Id == id) return &product;
    }
    return nullptr;
}

void LocalPaymentService::InitiatePurchase(const Product& product) {
    // The id is copied because the caller's product may be gone when the call runs.
    _schedule.NextFrame([this, id = product.Id] { Process(id); });
}

void LocalPaymentService::Process(const std::string& productId) {
    const Product* product = WithId(productId);
    if (product == nullptr || _listener == nullptr) {
        if (_listener != nullptr) {
            // The listener needs a Product even for an id not on offer, so it gets one with only
            // Id filled in.
            Product unknown;
            unknown.Id = productId;
            _listener->OnPurchaseFailed(unknown, PurchaseFailureReason::ProductUnavailable);
        }
        return;
    }
    // Answers of Pending, Pending, Complete mean three calls here but add one to _completed.
    if (_listener->ProcessPurchase(*product) == PurchaseProcessingResult::Complete) {
        ++_completed;
        return;
    }
    // A pending purchase is offered again, for as long as the process lives.
    _schedule.NextFrame([this, productId] { Process(productId); });
}

} // namespace engine::services
