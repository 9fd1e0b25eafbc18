/*
 * Binds the flight kinds to the names that pick them when a UIFlightItemData is read; the constant
 * true result lets a static initialiser run the registration.
 */
#include "Common/FlightItems/FlightItemsConfig.h"

#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

namespace Common::FlightItems {

bool RegisterFlightItemTypes() {
    using engine::storage::TypeRegistry;
    TypeRegistry::Register<UIFlightItemData, CircleFlightItemsData>("CircleFlightItemsData");
    TypeRegistry::Register<UIFlightItemData, LinearFlightItemsData>("LinearFlightItemsData");
    return true;
}

} // namespace Common::FlightItems
