/*
 * Runs icon flights on the screen: a shared base holds the icons, both ends, the camera and the
 * end callback, and two kinds move the icons, one by scatter, rest and converge, the other in a
 * straight line. A settings object's CreateLogic makes its flight, whose constructor sets the
 * icons on the start. DoUpdate reads both ends again, adds to the clock, turns it into a share
 * from 0 to 1 with Progress and places the live icons by it. On arrival the end flag is set before
 * the callback runs; Destroy is left to the owner.
 */
#include "Common/FlightItems/FlightItemsLogics.h"

#include "Common/FlightItems/Point.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

namespace Common::FlightItems {

glm::vec3 FlightItemsHelper::GetRandomCircleDirection() {
    const float angle = 2.0F * std::numbers::pi_v<float> * engine::core::Random::Value();
    const glm::vec3 direction(std::sin(angle), 0.0F, std::cos(angle));
    const float length = glm::length(direction);
    return length > 0.00001F ? direction / length : glm::vec3(0.0F);
}

glm::vec3 FlightItemsHelper::GetCircleScatterOffsetUI(float innerRadius, float outerRadius) {
    const glm::vec3 direction = GetRandomCircleDirection();
    const float radius = engine::core::Random::Range(innerRadius, outerRadius);
    return {direction.x * radius, direction.z * radius, 0.0F};
}

UIFlightItemsLogic::UIFlightItemsLogic(engine::scene::Camera* camera, FlightItems items, Point from, Point to)
    : _items(std::move(items)), _camera(camera), _from(std::move(from)), _to(std::move(to)) {}

void UIFlightItemsLogic::Destroy() {
    // Icons already gone are skipped, and the list is cleared afterwards, so a second call does
    // nothing.
    for (const auto& item : _items) {
        if (auto* icon = item.Get()) icon->GetObject().Destroy();
    }
    _items.clear();
}

// The camera is looked up through its handle at each call; if there is none, the point is used
// without projection.
glm::vec3 UIFlightItemsLogic::GetFromPosition() const { return ProxyPoints::GetScreenPosition(_from, _camera.Get()); }

glm::vec3 UIFlightItemsLogic::GetToPosition() const { return ProxyPoints::GetScreenPosition(_to, _camera.Get()); }

float UIFlightItemsLogic::Progress(float time, float duration) {
    // Written as a negation so that a NaN duration also counts as finished, and no division by
    // zero can follow.
    if (!(duration > 0)) return 1;
    // 0.25 of 0.5 seconds gives 0.5, while 0.6 of 0.5 gives 1, so a late frame doesn't carry icons
    // past the target.
    return std::clamp(time / duration, 0.0F, 1.0F);
}

void UIFlightItemsLogic::CallOnEnd() const {
    if (!_onEnd) return;
    // A copy: the callback may start a new flight or replace this one's callback.
    const Callback onEnd = _onEnd;
    onEnd();
}

std::unique_ptr<IFlightItemsLogic> CircleFlightItemsData::CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                      const Point& from, const Point& to) const {
    // The flight keeps its own copy of the settings, so later changes to them don't reach it.
    return std::make_unique<CircleFlightItemsLogic>(*this, camera, std::move(items), from, to);
}

CircleFlightItemsLogic::CircleFlightItemsLogic(const CircleFlightItemsData& data, engine::scene::Camera* camera,
                                               FlightItems items, Point from, Point to)
    : UIFlightItemsLogic(camera, std::move(items), std::move(from), std::move(to)), _data(data) {
    Setup();
}

void CircleFlightItemsLogic::Setup() {
    _isStart = true;
    _isEndScatter = false;
    _isEndDelay = false;
    _isEnd = false;
    _currentTime = 0;
    _scatterOffsets.clear();
    const glm::vec3 start = GetFromPosition();
    for (const auto& item : _items) {
        if (auto* icon = item.Get()) icon->SetScreenPosition(start);
        // One offset for each entry, dead icons included, because DoUpdate indexes both lists
        // alike.
        _scatterOffsets.push_back(FlightItemsHelper::GetCircleScatterOffsetUI(_data.MinScatter, _data.MaxScatter));
    }
}

void CircleFlightItemsLogic::DoUpdate(float delta) {
    if (IsEnd() || !_isStart) return;
    const glm::vec3 from = GetFromPosition();
    const glm::vec3 to = GetToPosition();
    _currentTime += delta;
    if (!_isEndScatter) {
        // A phase of no length still takes one update, since only one branch runs a frame.
        const float u = Progress(_currentTime, _data.ScatterTime);
        for (size_t i = 0; i < _items.size(); ++i) {
            if (auto* icon = _items[i].Get()) icon->SetScreenPosition(from + _scatterOffsets[i] * u);
        }
        if (u >= 1) {
            _isEndScatter = true;
            _currentTime = 0;
        }
    } else if (!_isEndDelay) {
        // Nothing is placed here: the icons stay where the last scatter step, with u at 1, left
        // them.
        if (Progress(_currentTime, _data.AfterScatterDelay) >= 1) {
            _isEndDelay = true;
            _currentTime = 0;
        }
    } else {
        const float u = Progress(_currentTime, _data.EndPointFlightTime);
        for (size_t i = 0; i < _items.size(); ++i) {
            const glm::vec3 scattered = from + _scatterOffsets[i];
            if (auto* icon = _items[i].Get()) icon->SetScreenPosition(scattered + (to - scattered) * u);
        }
        if (u >= 1) {
            // Set first, so IsEnd is already true inside the callback and a nested DoUpdate
            // returns at once.
            _isEnd = true;
            CallOnEnd();
        }
    }
}

std::unique_ptr<IFlightItemsLogic> LinearFlightItemsData::CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                      const Point& from, const Point& to) const {
    return std::make_unique<LinearFlightItemsLogic>(*this, camera, std::move(items), from, to);
}

LinearFlightItemsLogic::LinearFlightItemsLogic(const LinearFlightItemsData& data, engine::scene::Camera* camera,
                                               FlightItems items, Point from, Point to)
    : UIFlightItemsLogic(camera, std::move(items), std::move(from), std::move(to)), _data(data), _isStart(true) {
    const glm::vec3 start = GetFromPosition();
    for (const auto& item : _items) {
        if (auto* icon = item.Get()) icon->SetScreenPosition(start);
    }
}

void LinearFlightItemsLogic::DoUpdate(float delta) {
    if (_isEnd || !_isStart) return;
    const glm::vec3 from = GetFromPosition();
    const glm::vec3 to = GetToPosition();
    _currentTime += delta;
    const float u = Progress(_currentTime, _data.MoveTime);
    for (const auto& item : _items) {
        if (auto* icon = item.Get()) icon->SetScreenPosition(from + (to - from) * u);
    }
    if (u >= 1) {
        // Later updates return at the top once this is set, so the callback runs once a flight.
        _isEnd = true;
        CallOnEnd();
    }
}

} // namespace Common::FlightItems
