/*
 * Moves a set of icons in three timed phases: out from the start to random offsets, a rest, then
 * together onto the target. CreateLogic builds the flight from its settings, the constructor runs
 * Setup to place the icons and draw the offsets, and DoUpdate then picks the phase from two flags.
 * The phases share one clock, which goes back to zero when the next one begins.
 */
#include "Common/FlightItems/CircleFlightItemsLogic.h"

#include "Common/FlightItems/FlightItemsHelper.h"

#include <utility>

namespace Common::FlightItems {

std::unique_ptr<IFlightItemsLogic> CircleFlightItemsData::CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                      const Point& from, const Point& to) const {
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
        // Pushed for a dead icon too, so that index i means the same icon in _items and
        // _scatterOffsets.
        _scatterOffsets.push_back(FlightItemsHelper::GetCircleScatterOffsetUI(_data.MinScatter, _data.MaxScatter));
    }
}

void CircleFlightItemsLogic::DoUpdate(float delta) {
    if (IsEnd() || !_isStart) return;
    const glm::vec3 from = GetFromPosition();
    const glm::vec3 to = GetToPosition();
    _currentTime += delta;
    if (!_isEndScatter) {
        const float u = Progress(_currentTime, _data.ScatterTime);
        for (size_t i = 0; i < _items.size(); ++i) {
            if (auto* icon = _items[i].Get()) icon->SetScreenPosition(from + _scatterOffsets[i] * u);
        }
        if (u >= 1) {
            _isEndScatter = true;
            // Time past the end of the phase is dropped: steps of 0.3 against 1 second end the
            // scatter at 1.2, and the pause still starts from 0.
            _currentTime = 0;
        }
    } else if (!_isEndDelay) {
        if (Progress(_currentTime, _data.AfterScatterDelay) >= 1) {
            _isEndDelay = true;
            _currentTime = 0;
        }
    } else {
        const float u = Progress(_currentTime, _data.EndPointFlightTime);
        for (size_t i = 0; i < _items.size(); ++i) {
            const glm::vec3 scattered = from + _scatterOffsets[i];
            // With from at 0, an offset of 100 and a target at 500, u = 0.5 gives 100 + 400 * 0.5
            // = 300 on that axis.
            if (auto* icon = _items[i].Get()) icon->SetScreenPosition(scattered + (to - scattered) * u);
        }
        if (u >= 1) {
            _isEnd = true;
            CallOnEnd();
        }
    }
}

} // namespace Common::FlightItems
