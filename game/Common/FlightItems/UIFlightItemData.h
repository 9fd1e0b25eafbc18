#pragma once
#include "Common/FlightItems/IFlightItemsLogic.h"
#include "Common/FlightItems/Point.h"
#include "Common/FlightItems/UIFlightItemsLogic.h"

#include <memory>

namespace engine::scene {
class Camera;
}

namespace Common::FlightItems {

// How a kind of icons flies; the configuration holds one of its kinds.
class UIFlightItemData {
public:
    virtual ~UIFlightItemData() = default;

    // The most icons one flight shows.
    [[nodiscard]] virtual int GetMaxItemsCount() const = 0;
    // A new flight over the icons, which start at the from point.
    [[nodiscard]] virtual std::unique_ptr<IFlightItemsLogic> CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                         const Point& from, const Point& to) const = 0;

protected:
    UIFlightItemData() = default;
    UIFlightItemData(const UIFlightItemData&) = default;
    UIFlightItemData& operator=(const UIFlightItemData&) = default;
};

} // namespace Common::FlightItems
