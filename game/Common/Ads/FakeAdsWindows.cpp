/*
 * Makes each substitute window give one answer. Setup wires the buttons, SetContent supplies the
 * callbacks, and a press runs the matching callback and then hides the window.
 */
#include "Common/Ads/FakeAdsWindows.h"

#include "engine/ui/Button.h"

#include <utility>

namespace Common::Ads {

void FakeRewardedAdsWindow::Setup(engine::ui::Button* okButton, engine::ui::Button* cancelButton) {
    _okButton = engine::scene::Handle<engine::ui::Button>(okButton);
    _cancelButton = engine::scene::Handle<engine::ui::Button>(cancelButton);
    // A null button is accepted and simply gets no connection.
    if (okButton != nullptr) _okClick = okButton->OnClick.Connect([this] { Act(_onOkButtonClick); });
    if (cancelButton != nullptr) _cancelClick = cancelButton->OnClick.Connect([this] { Act(_onCancelButtonClick); });
}

void FakeRewardedAdsWindow::SetContent(std::function<void()> okCallback, std::function<void()> cancelCallBack) {
    _onOkButtonClick = std::move(okCallback);
    _onCancelButtonClick = std::move(cancelCallBack);
}

void FakeRewardedAdsWindow::Act(std::function<void()>& callback) {
    // After OK, a tap on Cancel stops here, so one request cannot be both completed and cancelled.
    // Nothing resets the flag: a window object answers once in its life.
    if (_acted || IsHiding()) return;
    _acted = true;
    // Taken out first: the callback may open the next window or reach this one.
    auto call = std::move(callback);
    // A moved-from function has no guaranteed state, so both are emptied explicitly, which also
    // releases what they captured.
    _onOkButtonClick = nullptr;
    _onCancelButtonClick = nullptr;
    if (call) call();
    Hide();
}

void FakeInterstitialAdsWindow::Setup(engine::ui::Button* closeButton) {
    _closeButton = engine::scene::Handle<engine::ui::Button>(closeButton);
    if (closeButton != nullptr) _closeClick = closeButton->OnClick.Connect([this] { OnClose(); });
}

void FakeInterstitialAdsWindow::SetContent(std::function<void()> onClose) { _onClose = std::move(onClose); }

void FakeInterstitialAdsWindow::OnClose() {
    if (_acted || IsHiding()) return;
    _acted = true;
    auto call = std::move(_onClose);
    _onClose = nullptr;
    // Without a callback the window still hides.
    if (call) call();
    Hide();
}

} // namespace Common::Ads
