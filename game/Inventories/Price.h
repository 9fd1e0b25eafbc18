#pragma once
#include "Inventories/ItemData.h"

#include <string>
#include <utility>
#include <vector>

namespace Common::Configs {
struct GameSettings;
}

namespace Inventories {

class InventoryService;

// A cost that needs every one of its stacks at once (slot and talent upgrades).
class Price {
public:
    Price() = default;
    explicit Price(std::vector<ItemData> itemDatas) : _itemDatas(std::move(itemDatas)) {}

    [[nodiscard]] const std::vector<ItemData>& ItemDatas() const { return _itemDatas; }

    // Each stack as icon and short count in white when held, else red; joined by one space.
    [[nodiscard]] std::string ToStringWithColor(const InventoryService& inventoryService) const;
    // Each stack as icon, held count in the configured enough / not-enough colour, "/" and the
    // needed count; joined by one space.
    [[nodiscard]] std::string ToStringWithCurrentValueAndColor(const InventoryService& inventoryService,
                                                               const Common::Configs::GameSettings& settings) const;

    template <class V>
    void Fields(V& v) {
        v("_itemDatas", _itemDatas);
    }

private:
    std::vector<ItemData> _itemDatas;
};

} // namespace Inventories
