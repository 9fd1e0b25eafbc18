/*
 * Plays the way reward cells appear on a panel and decides when its exit is shown. A data object
 * creates the logic that matches it, and Start begins the show on the cells the panel holds at
 * that moment. The instant kind finishes inside Start, the multiple kind moves on through
 * DoUpdate, and the periodic kind runs a coroutine. The panel and its cells are reached through
 * handles that are resolved again at each use, since either may be gone by then.
 */
#include "Rewards/RewardShowLogics.h"

#include "Common/Utils/Helper.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Rewards/UIRewardsPanel.h"

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Rewards {

using Common::Utils::Helper;
using CellHandles = std::vector<engine::scene::Handle<UIRewardCell>>;

// Each string is the key its type is registered under. The constant result lets a static
// initialiser make the call.
bool RegisterShowLogicTypes() {
    using engine::storage::TypeRegistry;
    TypeRegistry::Register<RewardWindowShowLogicData, InstantRewardShowLogicData>("InstantRewardShowLogicData");
    TypeRegistry::Register<RewardWindowShowLogicData, MultipleRewardShowLogicData>("MultipleRewardShowLogicData");
    TypeRegistry::Register<RewardWindowShowLogicData, PeriodicallyRewardShowLogicData>("PeriodicallyRewardShowLogicData");
    return true;
}

std::unique_ptr<RewardWindowShowLogic> InstantRewardShowLogicData::CreateLogic(UIRewardsPanel& panel,
                                                                              Infrastructure::ICoroutineRunner& runner) const {
    return std::make_unique<InstantRewardShowLogic>(panel, runner);
}

std::unique_ptr<RewardWindowShowLogic> MultipleRewardShowLogicData::CreateLogic(UIRewardsPanel& panel,
                                                                               Infrastructure::ICoroutineRunner& runner) const {
    return std::make_unique<MultipleRewardShowLogic>(panel, runner, *this);
}

std::unique_ptr<RewardWindowShowLogic> PeriodicallyRewardShowLogicData::CreateLogic(
    UIRewardsPanel& panel, Infrastructure::ICoroutineRunner& runner) const {
    return std::make_unique<PeriodicallyRewardShowLogic>(panel, runner, *this);
}

RewardWindowShowLogic::RewardWindowShowLogic(UIRewardsPanel& panel, Infrastructure::ICoroutineRunner& coroutineRunner)
    : _panel(panel), _coroutineRunner(coroutineRunner) {}

namespace {

// Handles whose cell no longer exists are passed over.
template <class F>
void ForEachCell(const CellHandles& cells, F&& action) {
    for (const auto& handle : cells) {
        if (auto* cell = handle.Get()) action(*cell);
    }
}

void ShowExit(UIRewardsPanel& panel, float alpha) {
    if (auto* group = panel.ExitButtonCanvasGroup()) group->Alpha = alpha;
    panel.SetActiveExitView(true);
}

// The parameters are taken by value because the coroutine keeps its own copies across waits;
// references could dangle once the caller returns.
engine::core::Routine AppearOneByOne(CellHandles cells, engine::scene::Handle<UIRewardsPanel> panel, float delay) {
    // All cells are hidden before the first wait, so none shows ahead of its turn.
    ForEachCell(cells, [](UIRewardCell& cell) {
        cell.SetActiveAppearanceView(false);
        Helper::SafeSetActive(&cell.GetObject(), false);
    });
    for (const auto& handle : cells) {
        if (auto* cell = handle.Get()) {
            Helper::SafeSetActive(&cell->GetObject(), true);
            cell->PlayAppearanceAnimation();
        }
        // The wait also follows a missing cell and the last one: three cells at 0.2 s appear at
        // about 0, 0.2 and 0.4, and the exit at 0.6.
        co_await engine::core::WaitForSeconds(delay);
    }
    if (auto* alive = panel.Get()) ShowExit(*alive, 1);
}

} // namespace

void InstantRewardShowLogic::Start() {
    auto* panel = _panel.Get();
    if (panel == nullptr) return;
    ForEachCell(panel->Cells(), [](UIRewardCell& cell) {
        cell.SetActiveAppearanceView(false);
        cell.PlayAppearanceAnimation();
    });
    // The exit is offered at once, without waiting for the cell animations.
    ShowExit(*panel, 1);
}

void MultipleRewardShowLogic::Start() {
    auto* panel = _panel.Get();
    if (panel == nullptr) return;
    ForEachCell(panel->Cells(), [](UIRewardCell& cell) {
        cell.SetActiveAppearanceView(true);
        cell.PlayAppearanceAnimation();
    });
    panel->SetActiveExitView(false);
    _stageType = ShowStageType::Appearance;
    _currentStageTime = 0;
    // A negative time marks a tween as idle; zero or more means it is running.
    _scaleTime = -1;
    _fadeTime = -1;
}

void MultipleRewardShowLogic::DoUpdate(float deltaTime) {
    auto* panel = _panel.Get();
    if (panel == nullptr) return;
    _currentStageTime += deltaTime;
    // Running tweens advance before the stage checks, so one started below begins at 0 in this
    // update instead of at deltaTime.
    if (_scaleTime >= 0) _scaleTime += deltaTime;
    if (_fadeTime >= 0) _fadeTime += deltaTime;
    if (_stageType == ShowStageType::Appearance && _currentStageTime >= _data.AppearanceStageTime) {
        ForEachCell(panel->Cells(), [](UIRewardCell& cell) { cell.SetActiveAppearanceView(false); });
        _scaleTime = 0;
        _stageType = ShowStageType::WaitCanExit;
        _currentStageTime = 0;
    }
    // Tested in the same update as the stage before it, so a wait of 0 shows the exit immediately.
    // Time past a stage's end is dropped: a 1 s stage ending at 1.05 still starts the next from 0.
    if (_stageType == ShowStageType::WaitCanExit && _currentStageTime >= _data.WaitCanExitStageTime) {
        // Without a canvas group there is nothing to fade, and the exit is just activated.
        if (panel->ExitButtonCanvasGroup() != nullptr) _fadeTime = 0;
        panel->SetActiveExitView(true);
        _stageType = ShowStageType::CanExit;
        _currentStageTime = 0;
    }
    ApplyTweens();
}

// The cells grow from nothing and the exit fades in, each over its own time.
void MultipleRewardShowLogic::ApplyTweens() {
    // Not checked for null here: DoUpdate has already returned if the panel is gone.
    auto* panel = _panel.Get();
    if (_scaleTime >= 0) {
        // A duration of 0 or less jumps to the end and avoids the division. With 0.5 s, 0.2 s
        // elapsed gives t = 0.4.
        const float t = _data.AfterAppearanceScaleUpTime > 0 ? std::min(_scaleTime / _data.AfterAppearanceScaleUpTime, 1.0F) : 1.0F;
        const float scale = engine::tween::Evaluate(_data.AfterAppearanceScaleUpEase, t);
        ForEachCell(panel->Cells(), [scale](UIRewardCell& cell) { cell.GetTransform().SetLocalScale(glm::vec3(scale)); });
        // Stopped only after the value for t = 1 has been applied, so the cells end on the ease's
        // final scale.
        if (t >= 1) _scaleTime = -1;
    }
    if (_fadeTime >= 0) {
        const float t = _data.ShowExitButtonTime > 0 ? std::min(_fadeTime / _data.ShowExitButtonTime, 1.0F) : 1.0F;
        if (auto* group = panel->ExitButtonCanvasGroup()) group->Alpha = t;
        if (t >= 1) _fadeTime = -1;
    }
}

// Matches AppearOneByOne, which waits once per cell: four cells at 0.25 s give 1 s. Counts the
// panel's present cells, and is 0 when the panel is gone.
float PeriodicallyRewardShowLogic::AppearanceAnimationDuration() const {
    const auto* panel = _panel.Get();
    return panel == nullptr ? 0 : _data.BetweenApearanceCellDelay * static_cast<float>(panel->Cells().size());
}

void PeriodicallyRewardShowLogic::Start() {
    auto* panel = _panel.Get();
    if (panel == nullptr) return;
    // A panel filled again starts over with its new cells.
    if (_appearanceCoroutine.IsValid()) _coroutineRunner.StopCoroutine(_appearanceCoroutine);
    _appearanceCoroutine = _coroutineRunner.StartCoroutine(
        AppearOneByOne(panel->Cells(), engine::scene::Handle<UIRewardsPanel>(*panel), _data.BetweenApearanceCellDelay));
}

} // namespace Rewards
