/*
 * Follows a purchase from the moment the store hands it over: items and analytics come first, then
 * the announcement, the purchase record and the save on disk, and last the answer to the store.
 * Each test builds its own PurchaseTestApp, whose payment wrapper notes the answers that pass
 * through it together with what the file held at that moment. On a device, frames must run before
 * BuyProduct so that the store is ready, and again after it so that the purchase arrives. In the
 * editor an emitted signal takes the store's place.
 */
#include "Common/Purchases/PurchaseRewardService.h"

#include "game/Common/Purchases/PurchaseTestApp.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PurchaseTesting::PurchaseTestApp;

TEST(PurchaseRewardService, ABoughtProductIsGrantedRecordedAndWrittenBeforeItIsAnsweredComplete) {
    PurchaseTestApp app;
    app.Frames(2);
    // At the grant's announcement the items and the success event are in, the record not yet.
    std::vector<std::string> seen;
    // Declared after app and seen, so it is destroyed before both objects its handler captures by
    // reference.
    const engine::core::ScopedConnection given = app.Granting->OnRewardGiven.Connect([&](const auto& config) {
        seen.push_back(config->InGameId + " hard=" + std::to_string(static_cast<int>(app.Analytics.Inventory->GetItemCount("hard"))) +
                       " events=" + std::to_string(app.Analytics.Mobile.Events.size()) +
                       " listed=" + std::to_string(app.Purchases().GeneralCompletePurchases.size()));
    });
    app.Buy->BuyProduct(app.Config("gems"));
    // No frame has run since BuyProduct, so the start event must have gone out inside that call.
    EXPECT_EQ(app.EventNames(), (std::vector<std::string>{"Inapp start"}));
    app.Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"gems hard=100 events=2 listed=0"}));
    EXPECT_EQ(app.EventNames(), (std::vector<std::string>{"Inapp start", "Inapp success"}));
    EXPECT_EQ(app.Purchases().GeneralCompletePurchases, (std::vector<std::string>{"gems"}));
    EXPECT_FLOAT_EQ(app.Purchases().Payments, 4.99F);
    EXPECT_TRUE(app.Purchases().IsWasPurchases);
    ASSERT_EQ(app.Payments.Answers.size(), 1u);
    EXPECT_EQ(app.Payments.Answers[0], engine::services::PurchaseProcessingResult::Complete);
    // What a crash right after the answer would leave for the next start.
    const auto& onDisk = app.Payments.RecordsOnDiskAtAnswer[0];
    EXPECT_NE(onDisk.find(R"("GeneralCompletePurchases":["gems"])"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find(R"("hard":100.0)"), std::string::npos) << onDisk;
}

TEST(PurchaseRewardService, BuyingTwiceGrantsTwiceAndListsTheIdOnce) {
    PurchaseTestApp app;
    app.Frames(2);
    // Hard comes from all three purchases, 50 + 50 + 100 = 200, and soft only from the two coins,
    // 2 x 5000 = 10000.
    for (const char* id : {"coins", "coins", "gems"}) {
        app.Buy->BuyProduct(app.Config(id));
        app.Frames(2);
    }
    EXPECT_EQ(app.Analytics.Inventory->GetItemCount("soft"), 10000);
    EXPECT_EQ(app.Analytics.Inventory->GetItemCount("hard"), 200);
    EXPECT_EQ(app.Purchases().GeneralCompletePurchases, (std::vector<std::string>{"coins", "gems"}));
    EXPECT_FLOAT_EQ(app.Purchases().Payments, 1.99F + 1.99F + 4.99F);
    EXPECT_EQ(app.Payments.Local.CompletedPurchases(), 3);
}

TEST(PurchaseRewardService, AProcessedProductWithoutConfigIsAnsweredCompleteAndGrantsNothing) {
    PurchaseTestApp app;
    engine::core::RecordingLog log;
    engine::services::Product ghost;
    ghost.Id = "ghost";
    // The product goes straight to the service's handler, past the payment wrapper, so the test
    // needs neither frames nor a store that is ready.
    EXPECT_EQ(app.Purchase->EventsHandler().ProcessPurchase(ghost), engine::services::PurchaseProcessingResult::Complete);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Message, "Not found purchase config with id = ghost"));
    EXPECT_TRUE(app.Purchases().GeneralCompletePurchases.empty());
    EXPECT_TRUE(app.Analytics.Mobile.Events.empty());
}

TEST(PurchaseRewardService, AnEditorPurchaseIsGrantedAndWrittenAtOnceWithoutAnalytics) {
    PurchaseTestApp app(true);
    std::vector<std::string> asked;
    const engine::core::ScopedConnection fake =
        app.Buy->OnFakeBuyActivated.Connect([&](const auto& config) { asked.push_back(config->InGameId); });
    app.Buy->BuyProduct(app.Config("gems"));
    app.Frames(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"gems"}));
    EXPECT_EQ(app.Analytics.Inventory->GetItemCount("hard"), 0) << "granted before the window confirmed it";
    // Stands for the confirmation in the window. The frames before it grant nothing, because the
    // editor registers no products with the store.
    app.Buy->OnEditorBought.Emit(app.Config("gems"));
    EXPECT_EQ(app.Analytics.Inventory->GetItemCount("hard"), 100);
    EXPECT_EQ(app.Purchases().GeneralCompletePurchases, (std::vector<std::string>{"gems"}));
    // A second store opened on the same file sees only what was written out. No frame runs after
    // the signal, so the write has to happen while it is handled.
    const engine::storage::PreferenceStore onDisk(app.Analytics.App->Preferences().File());
    EXPECT_NE(onDisk.GetString(Common::Save::SaveService::GameStateSaveKey).find(R"(["gems"])"), std::string::npos);
    EXPECT_TRUE(app.Analytics.Mobile.Events.empty());
    EXPECT_TRUE(app.Payments.Answers.empty());
}

} // namespace
