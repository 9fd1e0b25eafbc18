#pragma once

namespace engine::ecs {

// Next process-wide component type number, starting at 0.
[[nodiscard]] int NextTypeId();

// Dense number of a component type, stable for the process; lets a world find its pool by index.
template <class T>
[[nodiscard]] int TypeId() {
    static const int id = NextTypeId();
    return id;
}

} // namespace engine::ecs
