#pragma once
#include "Common/FlightItems/UIFlightItemData.h"

namespace Common::FlightItems {

// Icons move stacked in a straight line from the start to the target.
class LinearFlightItemsData final : public UIFlightItemData {
public:
    int MaxItemsCount = 10;
    // Seconds of the whole move.
    float MoveTime = 0.5F;

    [[nodiscard]] int GetMaxItemsCount() const override { return MaxItemsCount; }
    [[nodiscard]] std::unique_ptr<IFlightItemsLogic> CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                 const Point& from, const Point& to) const override;

    template <class V>
    void Fields(V& v) {
        v("MaxItemsCount", MaxItemsCount);
        v("MoveTime", MoveTime);
    }
};

} // namespace Common::FlightItems
