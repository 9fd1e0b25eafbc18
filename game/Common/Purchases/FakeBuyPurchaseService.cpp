/*
 * Answers an editor purchase request by filling the substitute window and showing it, then passes
 * a confirmed product on through OnEditorBought, which leads to the grant.
 */
#include "Common/Purchases/FakeBuyPurchaseService.h"

#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/FakeBuyPurchaseWindow.h"
#include "UI/UIMainService.h"

namespace Common::Purchases {

FakeBuyPurchaseService::FakeBuyPurchaseService(BuyPurchaseService& buyPurchaseService, ::UI::UIMainService& uiMainService) {
    // Both services are captured by reference, so they must outlive this connection.
    _activated = buyPurchaseService.OnFakeBuyActivated.Connect(
        [&buyPurchaseService, &uiMainService](const PurchaseConfigPtr& config) {
            if (uiMainService.IsOpen<FakeBuyPurchaseWindow>()) return;
            auto& window = uiMainService.Get<FakeBuyPurchaseWindow>();
            window.SetContent(config, [&buyPurchaseService](const PurchaseConfigPtr& bought) {
                buyPurchaseService.OnEditorBought.Emit(bought);
            });
            window.Show();
        });
}

} // namespace Common::Purchases
