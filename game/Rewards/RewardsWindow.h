#pragma once
#include "Rewards/UIRewardsPanel.h"
#include "UI/UIComponent.h"

#include "engine/core/Signal.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Rewards {

// The lobby's pop-up of granted rewards. Its close runs the request's hide callback, then hides the
// window, once: taps while it hides do nothing.
class RewardsWindow final : public ::UI::UIComponent {
public:
    void Setup(UIRewardsPanel* rewardsPanel, engine::ui::Button* closeButton);
    void Init(std::unique_ptr<RewardWindowShowLogic> showLogic, std::shared_ptr<const RewardsConfig> config,
              Common::Ecs::Rewards::Hints::UI::RewardHintService* rewardHintService, std::function<void()> onHide);
    void SetContent(const std::vector<RewardViewData>& views);
    void DoUpdate(float deltaTime);
    [[nodiscard]] UIRewardsPanel* RewardsPanel() const { return _rewardsPanel.Get(); }
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    void OnClose();

    engine::scene::Handle<UIRewardsPanel> _rewardsPanel;
    engine::scene::Handle<engine::ui::Button> _closeButton;
    std::function<void()> _onHide;
    bool _closed = false;
    engine::core::ScopedConnection _closeClick;
};

} // namespace Rewards
