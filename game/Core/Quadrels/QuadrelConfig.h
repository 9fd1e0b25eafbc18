#pragma once
#include "Inventories/ItemConfig.h"

#include "engine/storage/AssetRef.h"

#include <glm/vec2.hpp>

namespace Core::Quadrels {

// A level's board. The rest of the board's tuning joins with the board itself.
struct QuadrelConfig {
    // x: rows, y: columns.
    glm::ivec2 FieldSize{8, 8};
    // The special figures' items: the run zeroes them at its start and battles drop them.
    engine::storage::AssetRef<Inventories::ItemConfig> BombConfig;
    engine::storage::AssetRef<Inventories::ItemConfig> RocketConfig;

    template <class V>
    void Fields(V& v) {
        v("FieldSize", FieldSize);
        v("BombConfig", BombConfig);
        v("RocketConfig", RocketConfig);
    }
};

} // namespace Core::Quadrels
