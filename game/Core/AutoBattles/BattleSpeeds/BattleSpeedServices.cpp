/*
 * Keeps the chosen battle speed, turns it into the global time scale and runs the button that
 * changes it. A click sets a flag on the view; BattleSpeedHudService picks it up in its tick and
 * asks BattleSpeedService for the next step, which is written to the game state.
 * BattleTimeScaleService reads that step every tick, so a new speed needs no notification.
 */
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedServices.h"

#include "Core/UI/FlyTexts/UIFlyViewService.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Pauses/PauseService.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Infrastructure/AssetProvider.h"
#include "UI/UIMainService.h"
#include "UI/WindowParts.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace Core::AutoBattles::BattleSpeeds {

const BattleSpeedConfig& BattleSpeedService::Config() const {
    if (const auto& config = _assetProvider.Settings().BattleSpeedConfig) return *config;
    // Without a config the defaults apply: no steps, a highest index of -1 and a scale of 1. The
    // object is static because a reference to it is returned.
    static const BattleSpeedConfig none;
    return none;
}

// Returns a reference into the game state, so assigning to it changes the saved choice.
int& BattleSpeedService::SavedIndex() const { return _gameStateProvider.State().BattleSpeedState.SpeedIndex; }

int BattleSpeedService::SpeedIndex() const { return SavedIndex(); }

int BattleSpeedService::GetMaxSpeedIndex() const {
    int passed = 0;
    const Conditions::CheckConditionData data;
    for (const auto& speed : Config().SpeedDatas) {
        // Stops at the first locked step, even if later ones are open: open, open, locked, open
        // gives passed = 2 and index 1.
        if (!_conditionService.CheckCondition(speed.Condition.get(), &data)) break;
        ++passed;
    }
    return passed - 1;
}

// Only ever lowers the index: saved 3 with a highest of 1 becomes 1, saved 0 with a highest of 2
// stays 0.
void BattleSpeedService::InitState() { SavedIndex() = std::min(SavedIndex(), GetMaxSpeedIndex()); }

int BattleSpeedService::SpeedMultiplier() const {
    const int index = SavedIndex();
    const auto& speeds = Config().SpeedDatas;
    // A saved step past the list (tuning shrank) reads as the base speed until the next start.
    if (index <= 0 || index >= static_cast<int>(speeds.size())) return 1;
    return speeds[static_cast<std::size_t>(index)].SpeedMultiplier;
}

bool BattleSpeedService::TryChangeMultiplier() {
    const int max = GetMaxSpeedIndex();
    if (max <= 0) {
        // With at most one step open the index is set to the highest, 0 or -1, which both read as
        // x1.
        SavedIndex() = max;
        return false;
    }
    const int next = SavedIndex() + 1;
    // With a highest index of 2, saved 1 goes to 2 and saved 2 wraps to 0.
    SavedIndex() = next > max ? 0 : next;
    return true;
}

BattleTimeScaleService::BattleTimeScaleService(BattleSpeedService& speeds, Common::Pauses::PauseService& pause,
                                               AutoBattleService& battles)
    : _battleSpeedService(speeds), _pauseService(pause) {
    _started = battles.OnBattleStarted.Connect([this] { SetCanChangeTimeScale(true); });
    _ended = battles.OnBattleEnded.Connect([this] { SetCanChangeTimeScale(false); });
}

// The handlers capture this, so they are disconnected before the service goes away.
void BattleTimeScaleService::Dispose() {
    _started.Disconnect();
    _ended.Disconnect();
}

void BattleTimeScaleService::UpdateTimeScale() {
    float scale = 1;
    // Pause wins over the battle speed. Otherwise, in a battle, a base scale of 1.5 at step x2
    // gives 3.
    if (_pauseService.Paused()) {
        scale = 0;
    } else if (_canChange) {
        scale = _battleSpeedService.BattleTimeScale();
    }
    engine::core::Time::SetTimeScale(scale);
}

void BattleTimeScaleService::SetCanChangeTimeScale(bool canChange) {
    _canChange = canChange;
    // Applied at once, so the change does not wait for the next tick.
    UpdateTimeScale();
}

void BattleSpeedHud::Init() {
    // Set even when there is no button, and Init is not repeated, so ChangeSpeedButton must be
    // assigned before the first call.
    WasInit = true;
    if (auto* button = ChangeSpeedButton.Get()) _clicked = button->OnClick.Connect([this] { WasChangeSpeedButtonClicked = true; });
}

void BattleSpeedHud::UpdateSpeedMultiplierText(int multiplier) {
    if (auto* text = SpeedMultiplierText.Get()) {
        // The format is a field, not a compile-time constant, hence fmt::runtime; "x{0}" with 2
        // gives "x2".
        text->SetText(fmt::format(fmt::runtime(SpeedMultiplierTextFormat), multiplier));
    }
}

glm::vec3 BattleSpeedHud::CanNotChangeSpeedHintPosition() const {
    if (auto* button = ChangeSpeedButton.Get()) return button->GetTransform().GetPosition();
    return GetTransform().GetPosition();
}

BattleSpeedHud& BuildBattleSpeedHud(engine::scene::SceneObject& parent) {
    auto& root = parent.CreateChild("BattleSpeedHud");
    // Bottom right, on the row of the run's buttons and clear of them, off the fighters.
    ::UI::WindowParts::Rect(root, {180, 96}, {265, -470});
    // Init is left to the service's first tick, by which time the handles below are set.
    auto& hud = root.AddComponent<BattleSpeedHud>();
    auto& button = ::UI::WindowParts::PictureButton(root, "ChangeSpeedButton", "button_speed", {180, 96}, {0, 0}, nullptr);
    auto& text = ::UI::WindowParts::Label(button.GetObject(), "SpeedText", {100, 80}, {30, 0}, 40, "x1");
    hud.ChangeSpeedButton = engine::scene::Handle<engine::ui::Button>(&button);
    hud.SpeedMultiplierText = engine::scene::Handle<engine::ui::Text>(&text);
    return hud;
}

void BattleSpeedHudService::Tick() {
    IBattleSpeedHudHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    auto* view = holder->GetBattleSpeedHud();
    if (view == nullptr) return;
    if (!view->WasInit) view->Init();
    if (view->WasChangeSpeedButtonClicked) {
        // Cleared before the click is handled, so it counts once; several clicks between two ticks
        // also count as one.
        view->WasChangeSpeedButtonClicked = false;
        // With one speed open the button says so instead of changing.
        if (!_battleSpeedService.TryChangeMultiplier()) _flyViewService.ShowCanNotChangeSpeedHint(view->CanNotChangeSpeedHintPosition());
    }
    // Refreshed after the click, so the new step shows in the same tick.
    view->UpdateSpeedMultiplierText(_battleSpeedService.SpeedMultiplier());
    // The service, not the view, sets the visibility, so a hidden view can be shown again when a
    // battle starts.
    view->GetObject().SetActive(_battleTimeScaleService.CanChange());
}

} // namespace Core::AutoBattles::BattleSpeeds
