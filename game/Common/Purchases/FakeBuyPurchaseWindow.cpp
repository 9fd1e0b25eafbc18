/*
 * Shows one product's id and price and reports a tap on Buy through a callback. Setup has to come
 * before SetContent, which writes into the labels, and Construct too if the label is to use the
 * cached price; without the preference store it shows the plain dollar text.
 */
#include "Common/Purchases/FakeBuyPurchaseWindow.h"

#include "engine/app/Application.h"
#include "engine/di/Container.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Common::Purchases {

void FakeBuyPurchaseWindow::Setup(engine::ui::Button* buyPurchaseButton, engine::ui::Text* idText,
                                  engine::ui::Text* priceText) {
    _buyPurchaseButton = engine::scene::Handle<engine::ui::Button>(buyPurchaseButton);
    _idText = engine::scene::Handle<engine::ui::Text>(idText);
    _priceText = engine::scene::Handle<engine::ui::Text>(priceText);
    if (buyPurchaseButton != nullptr) _buyClick = buyPurchaseButton->OnClick.Connect([this] { OnBuy(); });
}

void FakeBuyPurchaseWindow::Construct(engine::di::Container& container) {
    _preferences = container.TryResolve<engine::storage::PreferenceStore>();
    _application = container.TryResolve<engine::app::Application>();
}

void FakeBuyPurchaseWindow::SetContent(PurchaseConfigPtr purchaseConfig,
                                       std::function<void(const PurchaseConfigPtr&)> onBuyPurchaseButtonClicked) {
    _purchaseConfig = std::move(purchaseConfig);
    _onBuyPurchaseButtonClicked = std::move(onBuyPurchaseButtonClicked);
    if (!_purchaseConfig) return;
    if (auto* id = _idText.Get()) id->SetText(_purchaseConfig->InGameId);
    if (auto* price = _priceText.Get()) {
        // Without an application the window counts as running in the editor, so the label shows
        // dollars.
        const bool isEditor = _application == nullptr || _application->IsEditor();
        price->SetText(_preferences != nullptr ? _purchaseConfig->LocalizedPriceString(*_preferences, isEditor)
                                               : _purchaseConfig->UsdPriceText());
    }
}

void FakeBuyPurchaseWindow::OnBuy() {
    if (!_purchaseConfig || _acted || IsHiding()) return;
    // Set before the callback runs, so a second tap arriving during it is ignored.
    _acted = true;
    // Moved to a local, so the member is already empty during the call and whatever the callback
    // captured is released when OnBuy ends.
    auto call = std::move(_onBuyPurchaseButtonClicked);
    _onBuyPurchaseButtonClicked = nullptr;
    if (call) call(_purchaseConfig);
    Hide();
}

} // namespace Common::Purchases
