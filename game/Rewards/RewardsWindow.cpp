/*
 * Connects the close button and a rewards panel to one pop-up and passes content and time on to
 * the panel. Setup wires the parts, Init supplies the logic and the hide callback, and SetContent
 * follows with the cells. The panel is reached through a handle that is checked on each use, so a
 * missing panel turns these calls into no-ops.
 */
#include "Rewards/RewardsWindow.h"

#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardsConfig.h"

#include "engine/ui/Button.h"

#include <utility>

namespace Rewards {

void RewardsWindow::Setup(UIRewardsPanel* rewardsPanel, engine::ui::Button* closeButton) {
    _rewardsPanel = engine::scene::Handle<UIRewardsPanel>(rewardsPanel);
    _closeButton = engine::scene::Handle<engine::ui::Button>(closeButton);
    // The connection is a member, so the captured this is not called after the window is
    // destroyed.
    if (closeButton != nullptr) _closeClick = closeButton->OnClick.Connect([this] { OnClose(); });
}

void RewardsWindow::Init(std::unique_ptr<RewardWindowShowLogic> showLogic, std::shared_ptr<const RewardsConfig> config,
                         Common::Ecs::Rewards::Hints::UI::RewardHintService* rewardHintService,
                         std::function<void()> onHide) {
    if (auto* panel = _rewardsPanel.Get()) panel->Init(std::move(showLogic), std::move(config), rewardHintService);
    _onHide = std::move(onHide);
}

void RewardsWindow::SetContent(const std::vector<RewardViewData>& views) {
    if (auto* panel = _rewardsPanel.Get()) panel->SetContent(views);
}

void RewardsWindow::DoUpdate(float deltaTime) {
    if (auto* panel = _rewardsPanel.Get()) panel->DoUpdate(deltaTime);
}

void RewardsWindow::OnClose() {
    // The flag is needed besides IsHiding: while the callback runs, Hide has not been called yet,
    // so only the flag stops a nested close.
    if (_closed || IsHiding()) return;
    _closed = true;
    // Taken out first: the callback may open the next window or reach this one.
    auto onHide = std::move(_onHide);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onHide = nullptr;
    if (onHide) onHide();
    Hide();
}

} // namespace Rewards
