/*
 * Keeps the level bar and chest in place on screen, and turns experience and level signals into
 * bar animation. LateTick drives the per-frame part: it looks for the panel, positions both
 * widgets and runs the pulse timers. Signals start a coroutine on the bar's own object, which
 * fills the bar level by level and raises the locally shown level as it goes. That shown level,
 * not the real one, feeds the chest counter, so the count grows in step with the animation. Public
 * calls look the panel up anew and tolerate its absence.
 */
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Utils/Helper.h"
#include "Common/Utils/PositionUtils.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/LevelRequirementService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanel.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "UI/UIMainService.h"

#include "engine/core/Time.h"
#include "engine/scene/RoutineHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace Core::Quadrels::QuadrelRewards {


// The dependencies are kept as references, so they must outlive this service. Both signals lead to
// the same refresh, because a level change alters the bar's text and its requirement as well as
// its fill.
QuadrelInfoPanelService::QuadrelInfoPanelService(::UI::UIMainService& uiMainService,
                                                 Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                                                 PlayerLevels::ExpService& expService,
                                                 PlayerLevels::PlayerLevelUpService& playerLevelUpService,
                                                 PlayerLevels::LevelRequirementService& levelRequirementService,
                                                 engine::tween::TweenManager& tweens, engine::core::RoutineRunner& routines)
    : _uiMainService(uiMainService), _sharedDataProvider(sharedDataProvider), _expService(expService),
      _playerLevelUpService(playerLevelUpService), _levelRequirementService(levelRequirementService), _tweens(tweens),
      _routines(routines) {
    // The lambda captures this, which is why the connection is stored and cut in Dispose before
    // the service goes away.
    _onExpUpdated = _expService.OnExpUpdated.Connect([this] { UpdatePlayerLevelBar(); });
    _onLevelUpdated = _playerLevelUpService.OnLevelUpdated.Connect([this] { UpdatePlayerLevelBar(); });
}

QuadrelInfoPanelService::~QuadrelInfoPanelService() { Dispose(); }

// Reached through the disposal interface and again from the destructor, so every step here has to
// tolerate a second call.
void QuadrelInfoPanelService::Dispose() {
    _onExpUpdated.Disconnect();
    _onLevelUpdated.Disconnect();
    StopBarRoutine();
    _scaleUpPlayerLevelBarSequence.Kill();
}

// Initialization comes first, so a panel found in this tick is positioned in the same tick.
// Without a panel the pulse timers do not count down either.
void QuadrelInfoPanelService::LateTick() {
    TryInit();
    if (_quadrelInfoPanel.Get() == nullptr) return;
    UpdateQuadrelPosition();
    TryScaleUpPlayerLevelBar();
}

// Polls until a window that provides the panel is open, then does the one-time setup. Once the
// handle resolves it returns at once; if the handle later yields null, the search begins again.
void QuadrelInfoPanelService::TryInit() {
    if (_quadrelInfoPanel.Get() != nullptr) return;
    IGetQuadrelInfoPanel* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    auto* panel = holder->GetQuadrelInfoPanel();
    if (panel == nullptr) return;
    _quadrelInfoPanel = engine::scene::Handle(panel);
    const auto* shared = _sharedDataProvider.GetSharedData();
    // Only the core scene's data carries the bar's point. With any other scene data the cast gives
    // null, the flag stays as it was, and the bar is not moved by the camera projection.
    const auto* sceneData =
        shared != nullptr ? dynamic_cast<const Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
    if (const auto* point = sceneData != nullptr ? sceneData->QuadrelPlayerLevelBarPoint() : nullptr) {
        _worldPlayerLevelBarPosition = point->GetPosition();
        _hasPlayerLevelBarPoint = true;
    }
    // Sampled once here; MoveChestToBottomPoint uses this stored value as its target.
    if (const auto* below = panel->ScreenBellowChestPoint()) _screenBelowChestPosition = engine::ui::ScreenPositionOf(*below);
    if (auto* bar = panel->PlayerLevelBar()) {
        auto& transform = bar->GetObject().GetTransform();
        // One pulse scales the bar to 1.15 and back to 1.0, 0.15 seconds each way, so 0.3 seconds
        // in total.
        _scaleUpPlayerLevelBarSequence = _tweens.CreateSequence();
        _scaleUpPlayerLevelBarSequence.Append(_tweens.Scale(transform, 1.15F, 0.15F))
            .Append(_tweens.Scale(transform, 1.0F, 0.15F));
        // The sequence has to survive its own completion, since TryScaleUpPlayerLevelBar restarts
        // the same one for each pulse.
        _scaleUpPlayerLevelBarSequence.SetAutoKill(false);
        // Built in advance but held, so the bar does not pulse merely because the panel appeared.
        _scaleUpPlayerLevelBarSequence.Pause();
    }
    // Goes through the public method rather than SetActive alone, so the shown flag is cleared too
    // and signals are ignored until ShowPlayerLevelBar.
    HidePlayerLevelBar();
    HideChest();
}

// Called from LateTick only after the panel was checked, which is why it uses the pointer without
// a test of its own.
void QuadrelInfoPanelService::UpdateQuadrelPosition() {
    auto* panel = _quadrelInfoPanel.Get();
    const auto* shared = _sharedDataProvider.GetSharedData();
    const auto* camera = shared != nullptr && shared->SceneData != nullptr ? shared->SceneData->MainCamera() : nullptr;
    if (auto* bar = panel->PlayerLevelBar(); bar != nullptr && camera != nullptr && _hasPlayerLevelBarPoint) {
        const glm::vec3 screen = Common::Utils::CameraUtils::WorldToScreenPosition(*camera, _worldPlayerLevelBarPosition);
        // The projected depth is dropped: only x and y place the bar on the screen.
        engine::ui::SetScreenPosition(bar->GetObject().GetTransform(), {screen.x, screen.y, 0});
    }
    // While the chest is at its reward position a tween moves it. Snapping it to its usual point
    // every frame would overwrite that tween.
    if (_isChestRewardPosition) return;
    auto* chest = panel->ChestGO();
    const auto* chestPoint = panel->ChestPoint();
    if (chest != nullptr && chestPoint != nullptr) engine::ui::SetScreenPosition(chest->GetTransform(), engine::ui::ScreenPositionOf(*chestPoint));
}

void QuadrelInfoPanelService::TryScaleUpPlayerLevelBar() {
    bool due = false;
    const float delta = engine::core::Time::DeltaTime();
    // Walks from the back so that erasing an element shifts only those already visited. The signed
    // index lets the loop end below zero, and an empty list skips it.
    for (auto i = static_cast<std::ptrdiff_t>(_untilScaleUpBatTimers.size()) - 1; i >= 0; --i) {
        auto& timer = _untilScaleUpBatTimers[static_cast<std::size_t>(i)];
        timer -= delta;
        if (timer <= 0) {
            _untilScaleUpBatTimers.erase(_untilScaleUpBatTimers.begin() + i);
            due = true;
        }
    }
    if (!due) return;
    ++_pulseCount;
    // Restarting rather than playing means a pulse that comes due during another begins again from
    // the start.
    _scaleUpPlayerLevelBarSequence.Restart();
}

// Snaps the bar to current values as it appears, so it does not show the state it had when last
// hidden.
void QuadrelInfoPanelService::ShowPlayerLevelBar() {
    _isPlayerLevelBarShown = true;
    auto* panel = _quadrelInfoPanel.Get();
    if (auto* bar = panel != nullptr ? panel->PlayerLevelBar() : nullptr) bar->GetObject().SetActive(true);
    ForceUpdatePlayerLevelBar();
}

// Sets level, fill and counter without animation. When there is no next requirement it leaves
// everything untouched, including the shown level and the chest counter.
void QuadrelInfoPanelService::ForceUpdatePlayerLevelBar() {
    const auto* requirement = _levelRequirementService.NextLevelRequirement();
    if (requirement == nullptr) return;
    // Updated even without a panel, so the shown level starts from the real one when the next
    // animation runs.
    _localPlayerLevel = _playerLevelUpService.GetLevel();
    auto* panel = _quadrelInfoPanel.Get();
    if (auto* bar = panel != nullptr ? panel->PlayerLevelBar() : nullptr) {
        bar->SetLevelText(_localPlayerLevel);
        bar->SetValue(static_cast<float>(_expService.GetExactExp()), requirement->RequireExp);
    }
    UpdateChestCounter();
}

void QuadrelInfoPanelService::HidePlayerLevelBar() {
    _isPlayerLevelBarShown = false;
    auto* panel = _quadrelInfoPanel.Get();
    if (auto* bar = panel != nullptr ? panel->PlayerLevelBar() : nullptr) bar->GetObject().SetActive(false);
}

void QuadrelInfoPanelService::ShowChest() {
    auto* panel = _quadrelInfoPanel.Get();
    Common::Utils::Helper::SafeSetActive(panel != nullptr ? panel->ChestGO() : nullptr, true);
}

void QuadrelInfoPanelService::HideChest() {
    auto* panel = _quadrelInfoPanel.Get();
    Common::Utils::Helper::SafeSetActive(panel != nullptr ? panel->ChestGO() : nullptr, false);
}

// Fades the bar over FadeTime without changing its active state. ShowPlayerLevelBar does not touch
// alpha, so a bar faded to 0 stays invisible until this is called with a higher value.
void QuadrelInfoPanelService::SetExpCounterAlpha(float alpha) {
    auto* panel = _quadrelInfoPanel.Get();
    if (auto* group = panel != nullptr ? panel->PlayerLevelBarCanvasGroup() : nullptr) {
        (void)engine::ui::TweenAlpha(_tweens, *group, alpha, FadeTime);
    }
}

// The chest's counterpart to SetExpCounterAlpha: ShowChest likewise activates the object but
// leaves its alpha alone.
void QuadrelInfoPanelService::SetChestAlpha(float alpha) {
    auto* panel = _quadrelInfoPanel.Get();
    if (auto* group = panel != nullptr ? panel->ChestCanvasGroup() : nullptr) {
        (void)engine::ui::TweenAlpha(_tweens, *group, alpha, FadeTime);
    }
}

Common::FlightItems::Point QuadrelInfoPanelService::GetPlayerLevelBarPoint() const {
    auto* panel = _quadrelInfoPanel.Get();
    const auto* bar = panel != nullptr ? panel->PlayerLevelBar() : nullptr;
    // Without a panel or bar the result is the screen position zero, still marked as screen space,
    // so callers always get a usable point.
    const glm::vec3 position = bar != nullptr ? engine::ui::ScreenPositionOf(bar->GetObject().GetTransform()) : glm::vec3(0.0F);
    return {position, Common::FlightItems::PointSpaceType::Screen};
}

void QuadrelInfoPanelService::UpdateChestCounter() {
    auto* panel = _quadrelInfoPanel.Get();
    auto* text = panel != nullptr ? panel->ChestCounterText() : nullptr;
    if (text == nullptr) return;
    // Shown level minus the level whose rewards were last accounted for. With 5 shown and 3
    // accounted for the text reads 2; at zero or below the counter is hidden and its old text
    // stays.
    const int n = _localPlayerLevel - _playerLevelUpService.WasLevelUpLevel();
    text->GetObject().SetActive(n > 0);
    if (n > 0) text->SetText(std::to_string(n));
}

// Starts the move to the stored point together with growth to three times the size, both over
// FadeTime. The reward coroutine waits ChestMoveWait for them, so the two constants belong
// together.
void QuadrelInfoPanelService::MoveChestToBottomPoint() {
    // Set before the tweens start, so the next late tick does not pull the chest back to its usual
    // point.
    _isChestRewardPosition = true;
    auto* panel = _quadrelInfoPanel.Get();
    auto* chest = panel != nullptr ? panel->ChestGO() : nullptr;
    if (chest == nullptr) return;
    if (auto* rect = chest->GetComponent<engine::ui::RectTransform>()) {
        (void)engine::ui::TweenScreenPosition(_tweens, *rect, {_screenBelowChestPosition.x, _screenBelowChestPosition.y},
                                              FadeTime);
    } else {
        (void)_tweens.Move(chest->GetTransform(), _screenBelowChestPosition, FadeTime);
    }
    (void)_tweens.Scale(chest->GetTransform(), 3.0F, FadeTime);
}

// Ends the reward pose. Only scale is reset here; clearing the flag lets the next late tick put
// the chest back on its point.
void QuadrelInfoPanelService::MoveChestToQuadrelPoint() {
    _isChestRewardPosition = false;
    auto* panel = _quadrelInfoPanel.Get();
    if (auto* chest = panel != nullptr ? panel->ChestGO() : nullptr) {
        (void)_tweens.Kill(chest->GetTransform());
        // The move may have been started on the RectTransform and the scaling on the Transform, so
        // tweens on both targets are killed. A surviving one would keep writing over the reset.
        if (auto* rect = chest->GetComponent<engine::ui::RectTransform>()) (void)_tweens.Kill(*rect);
        chest->GetTransform().SetLocalScale(glm::vec3(1.0F));
    }
}

// The host lives on the bar's object and may be gone along with it, hence the handle lookup. The
// routine handle is cleared in either case.
void QuadrelInfoPanelService::StopBarRoutine() {
    if (auto* host = _barRoutines.Get()) host->Stop(_barRoutine);
    _barRoutine = {};
}

// Does nothing while the bar is hidden, since ShowPlayerLevelBar sets the current values anyway.
void QuadrelInfoPanelService::UpdatePlayerLevelBar() {
    const auto* requirement = _levelRequirementService.NextLevelRequirement();
    auto* panel = _quadrelInfoPanel.Get();
    auto* bar = panel != nullptr ? panel->PlayerLevelBar() : nullptr;
    if (!_isPlayerLevelBarShown || requirement == nullptr || bar == nullptr) return;
    // Only one fill may run at a time: two would both write the bar and both raise the shown
    // level. The replacement continues from whatever the bar shows at that moment.
    StopBarRoutine();
    auto& object = bar->GetObject();
    auto* host = object.GetComponent<engine::scene::RoutineHost>();
    // Reuses a host already on the bar and adds one only if there is none, so repeated signals do
    // not pile up components.
    if (host == nullptr) host = &object.AddComponent<engine::scene::RoutineHost>(_routines);
    _barRoutines = engine::scene::Handle(host);
    // Level and experience are passed by value, a snapshot of this signal. A later gain restarts
    // the routine with new numbers instead of changing the running one.
    _barRoutine = host->Start(UpdatePlayerLevelBarCoroutine(_playerLevelUpService.GetLevel(),
                                                            static_cast<float>(_expService.GetExactExp()),
                                                            requirement->RequireExp));
}

// Fills to the end once per level passed, then to the final fraction. From shown level 3 to new
// level 5 with 30 of 120 experience, it fills to 1, shows 4, fills 0 to 1, shows 5, then fills 0
// to 0.25.
engine::core::Routine QuadrelInfoPanelService::UpdatePlayerLevelBarCoroutine(int newLevel, float endCurrentExp,
                                                                            float endMaxExp) {
    const engine::scene::Handle<UI::UIPlayerLevelBar> bar(_quadrelInfoPanel.Get()->PlayerLevelBar());
    // The fraction currently displayed, so a routine that replaces an interrupted one starts
    // without a jump.
    float from = bar.Get()->ValuePercent();
    // One pulse is queued per run, however many levels it passes. Timers are not removed when the
    // routine is stopped, so a replaced run still gives its pulse.
    _untilScaleUpBatTimers.push_back(PulseDelay);
    while (_localPlayerLevel < newLevel) {
        co_await bar.Get()->UpdateProgressBarCoroutine(from, 1, 1, FillTime);
        co_await bar.Get()->LevelUpCoroutine();
        // Raised only after the level-up effect finishes. If the routine is stopped earlier, its
        // successor repeats this level from the displayed fraction.
        ++_localPlayerLevel;
        bar.Get()->SetLevelText(_localPlayerLevel);
        UpdateChestCounter();
        // Each new level starts from an empty bar.
        from = 0;
    }
    // A requirement of 0 shows a full bar rather than a division by nothing.
    const float to = endMaxExp > 0 ? endCurrentExp / endMaxExp : 1.0F;
    co_await bar.Get()->UpdateProgressBarCoroutine(from, to, 1, FillTime);
}

} // namespace Core::Quadrels::QuadrelRewards
