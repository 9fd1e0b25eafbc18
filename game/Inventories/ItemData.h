#pragma once
#include "Inventories/ItemConfig.h"

#include "engine/storage/AssetRef.h"

#include <string>
#include <string_view>

namespace Inventories {

// A stack of one item.
struct ItemData {
    engine::storage::AssetRef<ItemConfig> Config;
    double Count = 0;

    ItemData() = default;
    ItemData(engine::storage::AssetRef<ItemConfig> config, double count) : Config(std::move(config)), Count(count) {}

    [[nodiscard]] ItemData Copy() const { return ItemData(Config, Count); }
    // The count and the config's id, as "{count} {id}".
    [[nodiscard]] std::string ToString() const;

    // Icon and short count joined by separator: the count first when isFirstCount, else the icon.
    [[nodiscard]] static std::string ToStringWithIcon(const ItemConfig& config, double count, std::string_view separator,
                                                      bool isFirstCount);
    // The same for this stack; an unresolved config gives the count alone.
    [[nodiscard]] std::string ToStringWithIcon(std::string_view separator, bool isFirstCount) const;

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("Count", Count);
    }
};

} // namespace Inventories
