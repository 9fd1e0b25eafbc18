/*
 * Checks the purchase flow between the service and its store listener, which gets its calls from
 * Tick and not from inside Initialize or InitiatePurchase. Listener logs each call as text and
 * returns a settable answer, so the test can steer whether a purchase completes.
 */
#include "engine/services/LocalPaymentService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::services;

struct Listener final : IStoreListener {
    std::vector<std::string> Calls;
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Complete;
    void OnInitialized(IStoreController& controller, IExtensionProvider&) override {
        Calls.push_back("initialised " + std::to_string(controller.AllProducts().size()));
    }
    void OnInitializeFailed(InitializationFailureReason, const std::optional<std::string>&) override {
        Calls.push_back("init failed");
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        Calls.push_back("failed " + product.Id + " " + ToString(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        Calls.push_back("process " + product.Id);
        return Answer;
    }
};

TEST(LocalPaymentService, OffersTheRegisteredProductsAtTheirDollarPriceAndProcessesPurchasesNextFrame) {
    LocalPaymentService payments;
    Listener listener;
    PurchasingConfiguration configuration;
    // The entry maps the product's own id to the id used by a store; WithId and the logged calls
    // go by the former.
    configuration.AddProduct("gems", ProductType::Consumable, {{"GooglePlay", "gp.gems"}}, 4.99);
    payments.Initialize(listener, configuration);
    EXPECT_TRUE(listener.Calls.empty());
    payments.Tick(0.016F);
    // A second tick shows that initialisation is reported once and not on each tick.
    payments.Tick(0.016F);
    ASSERT_EQ(listener.Calls, (std::vector<std::string>{"initialised 1"}));
    const Product* gems = payments.WithId("gems");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->StoreSpecificId, "gp.gems");
    EXPECT_TRUE(gems->AvailableToPurchase);
    EXPECT_DOUBLE_EQ(gems->Metadata.LocalizedPrice, 4.99);
    EXPECT_EQ(gems->Metadata.IsoCurrencyCode, "USD");
    EXPECT_EQ(payments.WithId("other"), nullptr);

    // A pending answer is offered again until it is complete.
    listener.Answer = PurchaseProcessingResult::Pending;
    payments.InitiatePurchase(*gems);
    EXPECT_EQ(listener.Calls.size(), 1u);
    // Four ticks give two offers: one answered Pending, then one answered Complete, after which
    // the product is not offered again.
    payments.Tick(0.016F);
    payments.Tick(0.016F);
    listener.Answer = PurchaseProcessingResult::Complete;
    payments.Tick(0.016F);
    payments.Tick(0.016F);
    EXPECT_EQ(listener.Calls, (std::vector<std::string>{"initialised 1", "process gems", "process gems"}));
    // The offer that was answered Pending does not count.
    EXPECT_EQ(payments.CompletedPurchases(), 1);
}

} // namespace
