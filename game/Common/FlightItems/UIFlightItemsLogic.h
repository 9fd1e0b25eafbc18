#pragma once
#include "Common/FlightItems/IFlightItemsLogic.h"
#include "Common/FlightItems/Point.h"
#include "Common/FlightItems/UIFlightItem.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace Common::FlightItems {

using FlightItems = std::vector<engine::scene::Handle<UIFlightItem>>;

// What every flight shares: its icons, the camera the world points are seen through and both ends.
class UIFlightItemsLogic : public IFlightItemsLogic {
public:
    UIFlightItemsLogic(engine::scene::Camera* camera, FlightItems items, Point from, Point to);

    void DoUpdate(float /*delta*/) override {}
    void Destroy() override;
    [[nodiscard]] const Callback& GetOnEnd() const override { return _onEnd; }
    void SetOnEnd(Callback onEnd) override { _onEnd = std::move(onEnd); }

    [[nodiscard]] const FlightItems& Items() const { return _items; }

protected:
    // Both ends read anew at each call, so a flight follows a moving target.
    [[nodiscard]] glm::vec3 GetFromPosition() const;
    [[nodiscard]] glm::vec3 GetToPosition() const;
    // time / duration clamped to [0, 1]; 1 for a duration of 0 or less.
    [[nodiscard]] static float Progress(float time, float duration);
    void CallOnEnd() const;

    FlightItems _items;

private:
    engine::scene::Handle<engine::scene::Camera> _camera;
    Point _from;
    Point _to;
    Callback _onEnd;
};

} // namespace Common::FlightItems
