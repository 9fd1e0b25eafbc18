#pragma once
#include "engine/services/FrameSchedule.h"
#include "engine/services/Payments.h"

namespace engine::services {

// A payment service without a store: it starts the next frame, offering every registered product
// at its default price in "USD"; a purchase is processed the next frame. Nothing is kept between
// starts. Ticked once a frame.
class LocalPaymentService final : public IPaymentService, public IStoreController, public IExtensionProvider {
public:
    static constexpr const char* StoreName = "GooglePlay";
    static constexpr const char* CurrencyCode = "USD";

    void Initialize(IStoreListener& listener, const PurchasingConfiguration& configuration) override;

    [[nodiscard]] const std::vector<Product>& AllProducts() const override { return _products; }
    [[nodiscard]] const Product* WithId(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;

    void Tick(float realDelta) { _schedule.Tick(realDelta); }

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    // Purchases processed and answered complete.
    [[nodiscard]] int CompletedPurchases() const { return _completed; }

private:
    void Process(const std::string& productId);

    FrameSchedule _schedule;
    IStoreListener* _listener = nullptr;
    std::vector<Product> _products;
    bool _initialized = false;
    int _completed = 0;
};

} // namespace engine::services
