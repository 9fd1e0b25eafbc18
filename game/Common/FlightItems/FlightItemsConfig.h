#pragma once
#include "Common/FlightItems/FlightItemsLogics.h"

#include <memory>
#include <string>

namespace Common::FlightItems {

// Makes the flight kinds readable as "$type": "CircleFlightItemsData" / "LinearFlightItemsData".
// Harmless to call again.
bool RegisterFlightItemTypes();

// The icons that fly when items or stats are gained, and how they fly.
struct FlightItemsConfig {
    // Templates of the interface host, by name.
    std::string UIFlightItemPrefab = "UIFlightItem";
    std::string UIStatItemPrefab = "UIStatItem";
    std::shared_ptr<UIFlightItemData> ShowGiveItemsData = std::make_shared<CircleFlightItemsData>();
    std::shared_ptr<UIFlightItemData> ShowStatData = std::make_shared<LinearFlightItemsData>();

    template <class V>
    void Fields(V& v) {
        // The kinds must be known before the first read.
        [[maybe_unused]] static const bool registered = RegisterFlightItemTypes();
        v("UIFlightItemPrefab", UIFlightItemPrefab);
        v("UIStatItemPrefab", UIStatItemPrefab);
        v("ShowGiveItemsData", ShowGiveItemsData);
        v("ShowStatData", ShowStatData);
    }
};

} // namespace Common::FlightItems
