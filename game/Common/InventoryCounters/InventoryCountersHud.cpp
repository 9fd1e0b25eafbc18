#include "Common/InventoryCounters/InventoryCountersHud.h"

#include "engine/scene/SceneObject.h"

namespace Common::InventoryCounters {

IInventoryCounter* InventoryCountersHud::GetOrCreateCounter(const Inventories::ItemConfig& /*itemConfig*/) {
    return nullptr;
}

InventoryCountersHud& BuildInventoryCountersHud(engine::scene::SceneObject& parent) {
    return parent.CreateChild("InventoryCountersHud").AddComponent<InventoryCountersHud>();
}

} // namespace Common::InventoryCounters
