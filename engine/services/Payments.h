#pragma once
// The platform's payment service: products are registered once at start, then bought through the
// controller it hands over when ready. Every answer reaches the listener on the main thread, never
// inside the call that caused it.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::services {

enum class ProductType { Consumable = 0, NonConsumable = 1 };
[[nodiscard]] const char* ToString(ProductType type);

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
[[nodiscard]] const char* ToString(InitializationFailureReason reason);

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    UserCancelled = 3,
    Unknown = 4
};
[[nodiscard]] const char* ToString(PurchaseFailureReason reason);

// Whether the game has finished with a purchase; a pending one is offered again later.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    // The product's id in each store, by store name.
    std::map<std::string, std::string> StoreIds;
    // The price in US dollars a store without a catalogue of its own offers it at.
    double DefaultUsdPrice = 0;
};

// What the game registers: the products, in order.
struct PurchasingConfiguration {
    std::vector<ProductDefinition> Products;
    void AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds,
                    double defaultUsdPrice = 0) {
        Products.push_back({std::move(id), type, std::move(storeIds), defaultUsdPrice});
    }
};

struct ProductMetadata {
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
};

struct Product {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    bool AvailableToPurchase = false;
    ProductMetadata Metadata;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    [[nodiscard]] virtual const std::vector<Product>& AllProducts() const = 0;
    // Null when the store offers no product of that id.
    [[nodiscard]] virtual const Product* WithId(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
};

// The store's platform extras; the game keeps it but asks nothing of it yet.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchasedProduct) = 0;
};

class IPaymentService {
public:
    virtual ~IPaymentService() = default;
    // Once; the listener must outlive the service's answers.
    virtual void Initialize(IStoreListener& listener, const PurchasingConfiguration& configuration) = 0;
};

} // namespace engine::services
