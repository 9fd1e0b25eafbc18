#pragma once
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <stdexcept>

namespace engine::ecs {

// A system field that receives the world of its system group.
class WorldInject final : public IInjectField {
public:
    explicit WorldInject(InjectHost* host) { host->RegisterField(*this); }

    void Inject(Systems& systems) override { _world = &systems.GetWorld(); }
    // Throws std::logic_error before injection.
    [[nodiscard]] World& Value() const {
        if (_world == nullptr) throw std::logic_error("world used before injection");
        return *_world;
    }
    World* operator->() const { return &Value(); }

private:
    World* _world = nullptr;
};

} // namespace engine::ecs
