/*
 * Runs an end window from its setup to the moment its buttons appear. Setup stores handles and
 * connects the clicks, Init and SetContent supply the callbacks, reward logic and data, and
 * OnShowEnded starts the Appearance routine, which shows the rewards and then the buttons. That
 * routine needs the runner from Construct and the rewards from SetContent, so both calls have to
 * come before the show ends.
 */
#include "Core/RunEnds/UIEndGameWindow.h"

#include "Infrastructure/ICoroutineRunner.h"
#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardsConfig.h"
#include "Rewards/UIRewardsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Core::RunEnds {

namespace {

// Replaces the first {0} alone, so "Level {0}" with 3 gives "Level 3"; a format without the
// placeholder comes back unchanged.
std::string Format(const std::string& format, int value) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

} // namespace

void UIEndGameWindow::Setup(const Views& views) {
    _chapterNumberText = engine::scene::Handle<engine::ui::Text>(views.ChapterNumberText);
    _completedBattlesText = engine::scene::Handle<engine::ui::Text>(views.CompletedBattlesText);
    _maxCompletedBattlesText = engine::scene::Handle<engine::ui::Text>(views.MaxCompletedBattlesText);
    _rewardsPanel = engine::scene::Handle<Rewards::UIRewardsPanel>(views.RewardsPanel);
    _leaveLevelButton = engine::scene::Handle<engine::ui::Button>(views.LeaveLevelButton);
    _openCurrentPerksPanelButton = engine::scene::Handle<engine::ui::Button>(views.OpenCurrentPerksPanelButton);
    _buttonsAnimator = engine::scene::Handle<engine::animation::Animator>(views.ButtonsAnimator);
    for (auto* object : views.Buttons) _buttons.emplace_back(object);
    if (views.LeaveLevelButton != nullptr) {
        // The callback is looked up at the click, so Setup can run before Init; until Init
        // supplies one, a click does nothing.
        _leaveClick = views.LeaveLevelButton->OnClick.Connect([this] {
            if (_onLeaveLevelButtonClicked) _onLeaveLevelButtonClicked();
        });
    }
    if (views.OpenCurrentPerksPanelButton != nullptr) {
        _perksClick = views.OpenCurrentPerksPanelButton->OnClick.Connect([this] {
            if (_onOpenCurrentPerksPanelButtonClicked) _onOpenCurrentPerksPanelButtonClicked();
        });
    }
}

void UIEndGameWindow::Construct(engine::di::Container& container) {
    _coroutineRunner = &container.Resolve<Infrastructure::ICoroutineRunner>();
}

void UIEndGameWindow::Init(std::function<void()> onLeaveLevelButtonClicked,
                           std::function<void()> onOpenCurrentPerksPanelButtonClicked,
                           std::unique_ptr<Rewards::RewardWindowShowLogic> showLogic,
                           std::shared_ptr<const Rewards::RewardsConfig> config,
                           Common::Ecs::Rewards::Hints::UI::RewardHintService* rewardHintService) {
    _onLeaveLevelButtonClicked = std::move(onLeaveLevelButtonClicked);
    _onOpenCurrentPerksPanelButtonClicked = std::move(onOpenCurrentPerksPanelButtonClicked);
    if (auto* panel = _rewardsPanel.Get()) panel->Init(std::move(showLogic), std::move(config), rewardHintService);
}

// The texts change at once, while the rewards are kept until Appearance passes them to the panel.
void UIEndGameWindow::SetContent(int chapterNumber, int completedBattles, int maxCompletedBattles,
                                 std::vector<Rewards::RewardViewData> rewardViewDatas) {
    _rewardViewDatas = std::move(rewardViewDatas);
    if (auto* text = _chapterNumberText.Get()) text->SetText(Format(ChapterNumberFormat, chapterNumber));
    if (auto* text = _completedBattlesText.Get()) text->SetText(Format(CompletedBattlesTextFormat, completedBattles));
    if (auto* text = _maxCompletedBattlesText.Get()) {
        text->SetText(Format(MaxCompletedBattlesTextFormat, maxCompletedBattles));
    }
}

void UIEndGameWindow::OnShowEnded() {
    UIComponent::OnShowEnded();
    // Without a runner the routine does not start, and buttons that were built hidden stay hidden.
    // The flag keeps a repeated call from starting a second routine beside the first.
    if (_coroutineRunner == nullptr || _isAppearing) return;
    _isAppearing = true;
    _appearance = _coroutineRunner->StartCoroutine(Appearance());
}

void UIEndGameWindow::Update() {
    UIComponent::Update();
    if (auto* panel = _rewardsPanel.Get()) panel->DoUpdate(engine::core::Time::DeltaTime());
}

void UIEndGameWindow::OnDestroy() {
    // The routine reaches this window's views: it must not run on once the window is gone.
    if (_coroutineRunner != nullptr && _appearance.IsValid()) _coroutineRunner->StopCoroutine(_appearance);
    // Clearing the handle after the stop leaves no reference to a routine that has ended.
    _appearance = {};
    UIComponent::OnDestroy();
}

// With a delay of 0.5 seconds and a reward animation of 2, for instance, the buttons appear after
// about 2.5 seconds; without a panel they wait for the delay alone.
engine::core::Routine UIEndGameWindow::Appearance() {
    co_await engine::core::WaitForSeconds{StartShowRewardsDelay};
    auto* panel = _rewardsPanel.Get();
    if (panel != nullptr) {
        panel->SetContent(_rewardViewDatas);
        co_await engine::core::WaitForSeconds{panel->ShowAppearanceAnimationDuration()};
    }
    for (const auto& button : _buttons) {
        // The handles are resolved after the waits, so a button destroyed in the meantime is
        // skipped.
        if (auto* object = button.Get()) object->SetActive(true);
    }
    auto* animator = _buttonsAnimator.Get();
    // A missing animator or an empty trigger name leaves the buttons shown without an animation.
    if (animator != nullptr && !ButtonsAppearanceAnimationTriggerName.empty()) {
        animator->SetTrigger(ButtonsAppearanceAnimationTriggerName);
    }
}

} // namespace Core::RunEnds
