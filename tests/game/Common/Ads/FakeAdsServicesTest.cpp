/*
 * Runs the ads services in editor mode, where windows with buttons take the place of real
 * advertisements. A request makes the matching substitute service open its window, and the button
 * pressed there decides whether the request is granted, and clears it from flight. Tests press
 * buttons by emitting their click signal and then step the interface so that the window can finish
 * hiding. Grants and counters are read from the shared ads test app.
 */
#include "Common/Ads/FakeAdsServices.h"

#include "game/Common/Ads/AdsTestApp.h"
#include "game/UI/UITestScene.h"

#include "Common/Ads/FakeAdsTemplates.h"
#include "Common/Ads/FakeAdsWindows.h"
#include "Common/Utils/Helper.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using AdsTesting::AdsTestApp;
using Common::Ads::FakeInterstitialAdsWindow;
using Common::Ads::FakeRewardedAdsWindow;

// The name must belong to an object somewhere below the window that carries a Button, because both
// lookups are dereferenced for the returned reference.
engine::ui::Button& ButtonOf(::UI::UIComponent& window, const char* name) {
    auto* found = Common::Utils::Helper::FindRecursive(window.Transform(), name);
    EXPECT_NE(found, nullptr) << name;
    return *found->GetObject().GetComponent<engine::ui::Button>();
}

// The substitutes refer to both the interface and the ads app, so they are declared last and
// destroyed first.
struct FakeAdsServicesTest : testing::Test {
    testing_ui::UITestScene ui;
    AdsTestApp ads{true};
    std::unique_ptr<Common::Ads::FakeRewardedAdsService> fakeRewarded;
    std::unique_ptr<Common::Ads::FakeInterstitialAdsService> fakeInterstitial;

    void SetUp() override {
        // The window kinds are registered before the substitutes exist, so a request can open its
        // window from the first test step on.
        Common::Ads::RegisterFakeAdsWindows(*ui.uiMain);
        fakeInterstitial = std::make_unique<Common::Ads::FakeInterstitialAdsService>(*ads.Interstitial, ui.Service());
        fakeRewarded = std::make_unique<Common::Ads::FakeRewardedAdsService>(*ads.Rewarded, ui.Service());
    }

    // Null when no such window is open, which the tests use both to see that one appeared and that
    // it has gone. The type of the pointer selects the window.
    FakeRewardedAdsWindow* Rewarded() {
        FakeRewardedAdsWindow* window = nullptr;
        return ui.Service().TryGetOpen(window) ? window : nullptr;
    }
    FakeInterstitialAdsWindow* Interstitial() {
        FakeInterstitialAdsWindow* window = nullptr;
        return ui.Service().TryGetOpen(window) ? window : nullptr;
    }
};

// OK also hides the video, so the emptied request leaves the flight and the next one is a rewarded video again.
TEST_F(FakeAdsServicesTest, OkGrantsAndTheNextRequestOpensTheRewardedWindowAgain) {
    ads.Rewarded->ShowRewardedIfPossible(ads.Request("OpenShopChest", "first"));
    ASSERT_NE(Rewarded(), nullptr);
    ButtonOf(*Rewarded(), "OkButton").OnClick.Emit();
    ui.Steps(10);
    EXPECT_EQ(Rewarded(), nullptr);
    EXPECT_EQ(ads.Ads->InFlight(), nullptr);

    ads.Rewarded->ShowRewardedIfPossible(ads.Request("OpenShopChest", "second"));
    ASSERT_NE(Rewarded(), nullptr);
    EXPECT_EQ(Interstitial(), nullptr);
    ButtonOf(*Rewarded(), "CancelButton").OnClick.Emit();
    ui.Steps(10);
    EXPECT_EQ(ads.Granted, (std::vector<std::string>{"first"}));
    EXPECT_EQ(ads.Statistic().RewardedAdsCounter, 1);
    EXPECT_EQ(ads.Statistic().InterstitialAdsCounter, 0);
    EXPECT_EQ(ads.Ads->InFlight(), nullptr);
}

// The handlers themselves, as a tap that still lands during the hiding animation reaches them.
TEST_F(FakeAdsServicesTest, EachSubstituteWindowActsOnce) {
    const struct {
        const char* Name;
        const char* Button;
        bool Interstitial;
    } cases[] = {{"OK", "OkButton", false}, {"Cancel", "CancelButton", false}, {"Close", "CloseButton", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The app is shared by the three cases, so the grants are cleared here and the counter,
        // which keeps growing, is compared with its value at the start of the case.
        ads.Granted.clear();
        const int rewardedBefore = ads.Statistic().RewardedAdsCounter;
        int completed = 0;
        // Both kinds report into one count. The connections end with each pass, before the counter
        // they refer to goes out of scope.
        const engine::core::ScopedConnection r = ads.Rewarded->OnAdsCompleted.Connect([&](const auto&) { ++completed; });
        const engine::core::ScopedConnection i = ads.Interstitial->OnAdsCompleted.Connect([&](const auto&) { ++completed; });
        auto request = ads.Request("OpenShopChest", c.Name);
        if (c.Interstitial) {
            // This type marks an interstitial that pays out like a rewarded video, which is why
            // closing it below is expected to grant the item and raise the rewarded counter.
            request->AdsType = Common::Ads::AdsType::InterstitialInsteadRewarded;
            ads.Interstitial->ShowInterstitialIfPossible(request);
        } else {
            ads.Rewarded->ShowRewardedIfPossible(request);
        }
        ::UI::UIComponent* window = c.Interstitial ? static_cast<::UI::UIComponent*>(Interstitial()) : Rewarded();
        ASSERT_NE(window, nullptr);
        // Looked up once, before the first tap, so the second tap reaches the same button while
        // its window is on the way out.
        auto& button = ButtonOf(*window, c.Button);
        button.OnClick.Emit();
        // A second tap while the window hides does nothing.
        button.OnClick.Emit();
        ui.Steps(10);
        const bool grants = std::string(c.Name) != "Cancel";
        EXPECT_EQ(ads.Granted.size(), grants ? 1u : 0u);
        EXPECT_EQ(ads.Statistic().RewardedAdsCounter - rewardedBefore, grants ? 1 : 0);
        EXPECT_EQ(completed, grants ? 1 : 0);
        EXPECT_EQ(ads.Ads->InFlight(), nullptr);
    }
}

TEST_F(FakeAdsServicesTest, ARequestWhileTheRewardedWindowIsOpenStandsInAsAnInterstitial) {
    ads.Rewarded->ShowRewardedIfPossible(ads.Request("OpenShopChest", "first"));
    // The first request is still in flight, so this one empties it and opens the other window on
    // top. Closing that grants "second".
    ads.Rewarded->ShowRewardedIfPossible(ads.Request("OpenShopChest", "second"));
    ASSERT_NE(Interstitial(), nullptr);
    ButtonOf(*Interstitial(), "CloseButton").OnClick.Emit();
    ui.Steps(10);
    // The rewarded window was left open; its OK finds the first request emptied.
    ASSERT_NE(Rewarded(), nullptr);
    ButtonOf(*Rewarded(), "OkButton").OnClick.Emit();
    ui.Steps(10);
    EXPECT_EQ(ads.Granted, (std::vector<std::string>{"second"}));
    EXPECT_EQ(ads.Statistic().RewardedAdsCounter, 1);
    EXPECT_EQ(ads.Statistic().InterstitialAdsCounter, 1);
}

TEST_F(FakeAdsServicesTest, ADisposedSubstituteOpensNothing) {
    fakeRewarded->Dispose();
    ads.Rewarded->ShowRewardedIfPossible(ads.Request());
    EXPECT_EQ(Rewarded(), nullptr);
}

} // namespace
