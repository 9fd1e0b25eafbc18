#pragma once
#include <vector>

namespace engine::ecs {

class Filter;
class World;

// Builder of a filter: collect included and excluded component types, then End() returns the
// world's cached filter for that set (the order the types were named in does not matter).
class Mask {
public:
    template <class T>
    Mask& Inc();
    template <class T>
    Mask& Exc();
    // Throws std::logic_error when nothing is included or a type is both included and excluded.
    [[nodiscard]] Filter& End();

private:
    friend class World;
    explicit Mask(World& world) : _world(&world) {}

    World* _world;
    std::vector<int> _include;
    std::vector<int> _exclude;
};

} // namespace engine::ecs

// Inc and Exc look pools up in the world; their bodies live at the end of World.h.
#include "engine/ecs/World.h"
