#pragma once
#include "Common/FlightItems/UIFlightItemData.h"

namespace Common::FlightItems {

// Icons burst out around the start, rest, then converge on the target together.
class CircleFlightItemsData final : public UIFlightItemData {
public:
    int MaxItemsCount = 10;
    // Screen pixels from the start.
    float MinScatter = 100;
    float MaxScatter = 200;
    // Seconds of each phase.
    float ScatterTime = 1;
    float AfterScatterDelay = 1;
    float EndPointFlightTime = 1;

    [[nodiscard]] int GetMaxItemsCount() const override { return MaxItemsCount; }
    [[nodiscard]] std::unique_ptr<IFlightItemsLogic> CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                 const Point& from, const Point& to) const override;

    template <class V>
    void Fields(V& v) {
        v("MaxItemsCount", MaxItemsCount);
        v("MinScatter", MinScatter);
        v("MaxScatter", MaxScatter);
        v("ScatterTime", ScatterTime);
        v("AfterScatterDelay", AfterScatterDelay);
        v("EndPointFlightTime", EndPointFlightTime);
    }
};

} // namespace Common::FlightItems
