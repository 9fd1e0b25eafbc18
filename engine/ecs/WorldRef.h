#pragma once
#include <memory>

namespace engine::ecs {

class World;

// Weak handle to a world: tells whether the world object still exists without touching it.
class WorldRef {
public:
    WorldRef() = default;

    // The world, or nullptr once it has been freed (or for an empty handle).
    [[nodiscard]] World* Get() const {
        const auto control = _control.lock();
        return control ? *control : nullptr;
    }

    // Handles to the same world compare equal, even after the world is gone.
    [[nodiscard]] bool operator==(const WorldRef& other) const {
        return !_control.owner_before(other._control) && !other._control.owner_before(_control);
    }

private:
    friend class World;
    explicit WorldRef(std::weak_ptr<World*> control) : _control(std::move(control)) {}

    std::weak_ptr<World*> _control;
};

} // namespace engine::ecs
