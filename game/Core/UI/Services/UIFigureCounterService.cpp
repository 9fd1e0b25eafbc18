/*
 * Finds the HUD's block counter once and then moves it between its home on screen and a point
 * beside the board. The search is repeated on each tick until a counter turns up, and it also
 * records the home position, the flight time and the optional helpers. MoveToQuadrel and
 * MoveToAutoBattle only set the ends and restart the clock; the ticks that follow do the moving. A
 * flight asked for before the counter is found is dropped, not kept for later.
 */
#include "Core/UI/Services/UIFigureCounterService.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Common/Tweens/ScaleUpObject.h"
#include "Common/Utils/PositionUtils.h"
#include "Core/UI/CoreGameHolders.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/ItemConfig.h"
#include "UI/UIMainService.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Core::UI::Services {

// With start (0, 0), end (100, 50), centreX 200, t 0.5 and a curve value of 0.5, the point on the
// line is (50, 25) and x becomes 50 - 0.5 * (50 - 200) = 125, while y stays 25. A curve value of 0
// leaves the point on the line, and 1 puts x on centreX.
glm::vec3 UIFigureCounterService::FlightPosition(const glm::vec3& start, const glm::vec3& end, float centreX,
                                                 const engine::animation::AnimationCurve& curve, float t) {
    const float pull = curve.Evaluate(t);
    const glm::vec3 onLine = start + (end - start) * std::clamp(t, 0.0F, 1.0F);
    return {onLine.x - pull * (onLine.x - centreX), onLine.y, onLine.z};
}

// The raw pointer stays set after the HUD is gone, so the handle has to be asked as well before
// the counter is touched.
bool UIFigureCounterService::HasCounter() const { return _figureCounter != nullptr && _hud.Get() != nullptr; }

void UIFigureCounterService::Tick() {
    TrySetFigureCounter();
    UpdateMovement();
}

void UIFigureCounterService::TrySetFigureCounter() {
    if (_figureCounter != nullptr) return;
    Common::InventoryCounters::IInventoryCountersHudHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    auto* hud = holder->GetInventoryCountersHud();
    const auto& settings = _assetProvider.Settings();
    if (hud == nullptr || !settings.BlockConfig) return;
    // A HUD without a block counter (or its template) gives none: then there is no flight.
    _figureCounter = hud->GetOrCreateCounter(*settings.BlockConfig);
    if (_figureCounter == nullptr) return;
    _hud = engine::scene::Handle(hud);
    auto& counterTransform = _figureCounter->Transform();
    // Home is read here, before any flight has moved the counter, and is not read again.
    _screenAutoBattlePosition = engine::ui::ScreenPositionOf(counterTransform);
    const auto* shared = _sharedDataProvider.GetSharedData();
    const auto* sceneData = shared != nullptr ? dynamic_cast<const Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
    _quadrelFigureCounterPoint = engine::scene::Handle(sceneData != nullptr ? sceneData->QuadrelFigureCounterPoint() : nullptr);
    // Equal times mean that no flight is running, so finding the counter does not move it.
    _currentTime = _maxTime = settings.CameraBlendsTime;
    _startPosition = _endPosition = _screenAutoBattlePosition;
    IGetMoveFigureCounterCenterPoint* centreHolder = nullptr;
    if (_uiMainService.TryGetOpen(centreHolder)) {
        _moveFigureCounterCenterPoint = engine::scene::Handle(centreHolder->GetMoveFigureCounterCenterPoint());
    }
    _scaleUpObject = engine::scene::Handle(counterTransform.GetObject().GetComponent<Common::Tweens::ScaleUpObject>());
}

glm::vec3 UIFigureCounterService::QuadrelScreenPosition() const {
    const auto* point = _quadrelFigureCounterPoint.Get();
    const auto* shared = _sharedDataProvider.GetSharedData();
    const auto* camera = shared != nullptr && shared->SceneData != nullptr ? shared->SceneData->MainCamera() : nullptr;
    // Without the point or a camera the counter stays at home.
    if (point == nullptr || camera == nullptr) return _screenAutoBattlePosition;
    // Only x and y are kept from the projection; z is 0.
    const glm::vec3 screen = Common::Utils::CameraUtils::WorldToScreenPosition(*camera, point->GetPosition());
    return {screen.x, screen.y, 0};
}

void UIFigureCounterService::StartFlight(bool toQuadrel) {
    if (!HasCounter()) return;
    _startPosition = toQuadrel ? _screenAutoBattlePosition : QuadrelScreenPosition();
    _endPosition = toQuadrel ? QuadrelScreenPosition() : _screenAutoBattlePosition;
    _toQuadrel = toQuadrel;
    _currentTime = 0;
    if (auto* pulse = _scaleUpObject.Get()) pulse->ScaleUpAndDown();
}

void UIFigureCounterService::MoveToQuadrel() { StartFlight(true); }

void UIFigureCounterService::MoveToAutoBattle() { StartFlight(false); }

// Each step works out the whole position from the elapsed time instead of adding to the last one,
// so a moving end brings no drift.
void UIFigureCounterService::UpdateMovement() {
    // A _maxTime of 0 also stops here, before the division by it below.
    if (!HasCounter() || _currentTime >= _maxTime) return;
    // The camera blends meanwhile: the board's end moves on screen every frame.
    const glm::vec3 quadrel = QuadrelScreenPosition();
    (_toQuadrel ? _endPosition : _startPosition) = quadrel;
    _currentTime += engine::core::Time::DeltaTime();
    // The last step may pass 1: with _maxTime 0.5, a time of 0.49 plus a frame of 0.02 gives 1.02.
    // The clamp then lands the line exactly on its end, and the next tick stops.
    const float t = _currentTime / _maxTime;
    const auto* centre = _moveFigureCounterCenterPoint.Get();
    const glm::vec3 onLine = _startPosition + (_endPosition - _startPosition) * std::clamp(t, 0.0F, 1.0F);
    // Without a centre point the line's own x is passed, which makes the pull zero and the flight
    // straight.
    const float centreX = centre != nullptr ? engine::ui::ScreenPositionOf(*centre).x : onLine.x;
    engine::ui::SetScreenPosition(_figureCounter->Transform(),
                      FlightPosition(_startPosition, _endPosition, centreX, _assetProvider.Settings().MoveFigureCounterCurve, t));
}

} // namespace Core::UI::Services
