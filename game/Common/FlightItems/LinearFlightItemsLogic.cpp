/*
 * Moves the icons of a flight together on one straight line. CreateLogic copies the settings into
 * a new flight, the constructor puts the live icons on the start, and DoUpdate slides them by the
 * share of MoveTime gone by. On arrival it sets the end flag, which stops further updates, and
 * then runs the callback.
 */
#include "Common/FlightItems/LinearFlightItemsLogic.h"

#include <utility>

namespace Common::FlightItems {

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
        // From x 100 to 500 with 0.125 of 0.5 seconds gone, u is 0.25 and x is 200.
        if (auto* icon = item.Get()) icon->SetScreenPosition(from + (to - from) * u);
    }
    if (u >= 1) {
        _isEnd = true;
        CallOnEnd();
    }
}

} // namespace Common::FlightItems
