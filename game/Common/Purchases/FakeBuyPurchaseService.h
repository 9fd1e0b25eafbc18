#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

namespace UI {
class UIMainService;
}

namespace Common::Purchases {

class BuyPurchaseService;

// In the editor, answers a purchase with the substitute window; idle while it is open, so the open
// window keeps its product.
class FakeBuyPurchaseService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<BuyPurchaseService, ::UI::UIMainService>;
    FakeBuyPurchaseService(BuyPurchaseService& buyPurchaseService, ::UI::UIMainService& uiMainService);
    void Dispose() override { _activated.Disconnect(); }

private:
    engine::core::ScopedConnection _activated;
};

} // namespace Common::Purchases
