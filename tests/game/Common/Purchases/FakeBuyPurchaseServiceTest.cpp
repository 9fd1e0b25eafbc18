#include "Common/Purchases/FakeBuyPurchaseService.h"

#include "game/Common/Purchases/PurchaseTestApp.h"
#include "game/UI/UITestScene.h"

#include "Common/Purchases/FakeBuyPurchaseTemplate.h"
#include "Common/Purchases/FakeBuyPurchaseWindow.h"
#include "Common/Utils/Helper.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Common::Purchases::FakeBuyPurchaseWindow;
using PurchaseTesting::PurchaseTestApp;

struct FakeBuyPurchaseServiceTest : testing::Test {
    testing_ui::UITestScene ui;
    PurchaseTestApp store{true};
    // Declared last, so it is destroyed before the store and the window service it was built with.
    std::unique_ptr<Common::Purchases::FakeBuyPurchaseService> fake;

    void SetUp() override {
        // The bindings come before the window is registered and used, so they are in the container
        // by the time it is built.
        ui.container.BindInstance(store.Analytics.App->Preferences());
        ui.container.BindInstance(*store.Analytics.App);
        Common::Purchases::RegisterFakeBuyPurchaseWindow(*ui.uiMain);
        fake = std::make_unique<Common::Purchases::FakeBuyPurchaseService>(*store.Buy, ui.Service());
    }
    FakeBuyPurchaseWindow* Window() {
        FakeBuyPurchaseWindow* window = nullptr;
        return ui.Service().TryGetOpen(window) ? window : nullptr;
    }
    // Needs an open window with a part of that name, as neither is checked here.
    engine::scene::SceneObject& Part(const char* name) {
        return Common::Utils::Helper::FindRecursive(Window()->Transform(), name)->GetObject();
    }
};

TEST_F(FakeBuyPurchaseServiceTest, ASecondPurchaseWhileTheWindowIsOpenChangesNothing) {
    store.Buy->BuyProduct(store.Config("gems"));
    // The second request is neither shown nor put in place of the first; the window keeps the gems
    // and their price.
    store.Buy->BuyProduct(store.Config("coins"));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->PurchaseConfig()->InGameId, "gems");
    EXPECT_EQ(Part("InGameId").GetComponent<engine::ui::Text>()->GetText(), "gems");
    EXPECT_EQ(Part("LocalizedPriceString").GetComponent<engine::ui::Text>()->GetText(), "$4.99");
}

// The handler itself, as a tap that still lands during the hiding animation reaches it.
TEST_F(FakeBuyPurchaseServiceTest, BuyGrantsOnceEvenWhenTappedAgainWhileTheWindowHides) {
    store.Buy->BuyProduct(store.Config("gems"));
    ASSERT_NE(Window(), nullptr);
    auto& buy = *Part("BuyPurchaseButton").GetComponent<engine::ui::Button>();
    buy.OnClick.Emit();
    // The window is still hiding at this point, so the handler itself has to ignore the second
    // tap. Otherwise the checks below would find 200 and 9.98 instead of 100 and 4.99.
    buy.OnClick.Emit();
    ui.Steps(10);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(store.Analytics.Inventory->GetItemCount("hard"), 100);
    EXPECT_FLOAT_EQ(store.Purchases().Payments, 4.99F);
    // A fake purchase counts as a payment but sends no mobile analytics event.
    EXPECT_TRUE(store.Analytics.Mobile.Events.empty());
}

TEST_F(FakeBuyPurchaseServiceTest, BuyDoesNothingWithoutAProduct) {
    // Taken from the window service directly, since a purchase would always bring a product with
    // it.
    auto& window = ui.Service().Get<FakeBuyPurchaseWindow>();
    int bought = 0;
    window.SetContent(nullptr, [&bought](const auto&) { ++bought; });
    window.Show();
    Common::Utils::Helper::FindRecursive(window.Transform(), "BuyPurchaseButton")
        ->GetObject()
        .GetComponent<engine::ui::Button>()
        ->OnClick.Emit();
    EXPECT_EQ(bought, 0);
    // The tap must stop before the hiding too, so the window is still open.
    EXPECT_NE(Window(), nullptr);
}

} // namespace
