#pragma once

namespace UI {
class UIMain;
}

namespace Common::Purchases {

// The lobby's substitute purchase window, built in code.
void RegisterFakeBuyPurchaseWindow(::UI::UIMain& uiMain);

} // namespace Common::Purchases
