#pragma once
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine::ui {
class Button;
}

namespace Common::Ads {

// The editor's stand-in for a rewarded video: OK watches it, Cancel closes it early. Either button
// acts once, then the window hides; taps while it hides do nothing.
class FakeRewardedAdsWindow final : public ::UI::UIComponent {
public:
    void Setup(engine::ui::Button* okButton, engine::ui::Button* cancelButton);
    void SetContent(std::function<void()> okCallback, std::function<void()> cancelCallBack);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    void Act(std::function<void()>& callback);

    engine::scene::Handle<engine::ui::Button> _okButton;
    engine::scene::Handle<engine::ui::Button> _cancelButton;
    std::function<void()> _onOkButtonClick;
    std::function<void()> _onCancelButtonClick;
    bool _acted = false;
    engine::core::ScopedConnection _okClick;
    engine::core::ScopedConnection _cancelClick;
};

// The editor's stand-in for an interstitial: Close ends it, once.
class FakeInterstitialAdsWindow final : public ::UI::UIComponent {
public:
    void Setup(engine::ui::Button* closeButton);
    void SetContent(std::function<void()> onClose);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    void OnClose();

    engine::scene::Handle<engine::ui::Button> _closeButton;
    std::function<void()> _onClose;
    bool _acted = false;
    engine::core::ScopedConnection _closeClick;
};

} // namespace Common::Ads
