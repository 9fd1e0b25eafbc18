/*
 * Checks which products reach the store, which prices end up in the preferences, and how a buy
 * request fails when the store cannot serve it. The device tests need two frames before the store
 * counts as initialised; the editor fills its price cache without a store. Price labels are then
 * built from the cache or from the dollar price in the config, depending on a flag the caller
 * passes.
 */
#include "Common/Purchases/PurchaseService.h"

#include "game/Common/Purchases/PurchaseTestApp.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PurchaseTesting::PurchaseTestApp;

TEST(PurchaseService, OnADeviceOnlyProductsWithAStoreIdRegisterAndTheirPricesAreCached) {
    PurchaseTestApp app;
    app.Frames(2);
    ASSERT_TRUE(app.Payments.Local.IsInitialized());
    std::vector<std::string> registered;
    for (const auto& product : app.Payments.Local.AllProducts()) registered.push_back(product.Id + "@" + product.StoreSpecificId);
    // The unlisted product has no GooglePlayId, so it is left out; the other two keep the order of
    // the settings' list.
    EXPECT_EQ(registered, (std::vector<std::string>{"gems@gp.gems", "coins@gp.coins"}));
    const auto& prefs = app.Analytics.App->Preferences();
    EXPECT_EQ(prefs.GetString("PurchaseAsset_LocalizedPrice_gems"), "4.99");
    EXPECT_EQ(prefs.GetString("PurchaseAsset_IsoCurrencyCode_gems"), "USD");
    EXPECT_FALSE(prefs.HasKey("PurchaseAsset_LocalizedPrice_unlisted"));
    EXPECT_EQ(app.Config("gems")->LocalizedPriceString(prefs, false), "USD4.99");
    EXPECT_EQ(app.Config("unlisted")->LocalizedPriceString(prefs, false), "");
}

TEST(PurchaseService, TheEditorCachesDollarPricesAndRegistersNothing) {
    PurchaseTestApp app(true);
    app.Frames(2);
    EXPECT_FALSE(app.Payments.Local.IsInitialized());
    // In the editor the cached text already carries the dollar sign, while on a device the
    // currency code has its own key.
    EXPECT_EQ(app.Analytics.App->Preferences().GetString("PurchaseAsset_LocalizedPrice_gems"), "$4.99");
}

TEST(PurchaseConfig, ThePriceLabelIsTheDollarPriceInTheEditorAndTheCachedOneOnADevice) {
    const struct {
        bool IsEditor;
        const char* Currency;
        const char* Price;
        const char* Label;
    } cases[] = {
        {true, "EUR", "4.99", "$4.99"},
        {false, "EUR", "4.99", "EUR4.99"},
        {false, "", "", ""},
    };
    // The flag given to LocalizedPriceString decides the label, not the app's own editor mode, so
    // one app serves all rows. Each row overwrites both cached values.
    PurchaseTestApp app(true);
    auto& prefs = app.Analytics.App->Preferences();
    const auto config = app.Config("gems");
    for (const auto& c : cases) {
        config->SetIsoCurrencyCode(prefs, c.Currency);
        config->SetLocalizedPrice(prefs, c.Price);
        EXPECT_EQ(config->LocalizedPriceString(prefs, c.IsEditor), c.Label) << c.IsEditor << " " << c.Currency;
    }
}

TEST(BuyPurchaseService, InappStartIsSentBeforeAnyTestOfTheStore) {
    const struct {
        const char* Name;
        int FramesBefore;
        const char* Product;
        const char* Line;
    } cases[] = {
        {"before the store is ready", 0, "gems", "BuyProductID FAIL. Not initialized."},
        {"a product the store does not offer", 2, "unlisted", "BuyProductID FAIL. Product not found: unlisted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PurchaseTestApp app;
        app.Frames(c.FramesBefore);
        engine::core::RecordingLog log;
        app.Buy->BuyProduct(app.Config(c.Product));
        // In the first row the store becomes ready during these frames, yet no success event
        // follows: a refused request is not kept for later.
        app.Frames(2);
        EXPECT_EQ(app.EventNames(), (std::vector<std::string>{"Inapp start"}));
        EXPECT_TRUE(log.Contains(engine::core::LogLevel::Message, c.Line));
        EXPECT_TRUE(app.Purchases().GeneralCompletePurchases.empty());
    }
}

} // namespace
