#pragma once
#include "Common/Purchases/BuyPurchaseService.h"
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine::app {
class Application;
}
namespace engine::storage {
class PreferenceStore;
}
namespace engine::ui {
class Button;
class Text;
}

namespace Common::Purchases {

// The editor's stand-in for the store's purchase sheet: Buy confirms the product, once, then the
// window hides; taps while it hides do nothing.
class FakeBuyPurchaseWindow final : public ::UI::UIComponent {
public:
    // The button may be absent; the labels show the product's id and price label.
    void Setup(engine::ui::Button* buyPurchaseButton, engine::ui::Text* idText, engine::ui::Text* priceText);
    void Construct(engine::di::Container& container) override;
    void SetContent(PurchaseConfigPtr purchaseConfig, std::function<void(const PurchaseConfigPtr&)> onBuyPurchaseButtonClicked);
    [[nodiscard]] const PurchaseConfigPtr& PurchaseConfig() const { return _purchaseConfig; }
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    void OnBuy();

    engine::scene::Handle<engine::ui::Button> _buyPurchaseButton;
    engine::scene::Handle<engine::ui::Text> _idText;
    engine::scene::Handle<engine::ui::Text> _priceText;
    PurchaseConfigPtr _purchaseConfig;
    std::function<void(const PurchaseConfigPtr&)> _onBuyPurchaseButtonClicked;
    engine::storage::PreferenceStore* _preferences = nullptr;
    engine::app::Application* _application = nullptr;
    bool _acted = false;
    engine::core::ScopedConnection _buyClick;
};

} // namespace Common::Purchases
