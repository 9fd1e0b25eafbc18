#pragma once
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <stdexcept>

namespace engine::ecs {

// A system field that receives the pool of T in the group's world.
template <class T>
class PoolInject final : public IInjectField {
public:
    explicit PoolInject(InjectHost* host) { host->RegisterField(*this); }

    void Inject(Systems& systems) override { _pool = &systems.GetWorld().GetPool<T>(); }
    // Throws std::logic_error before injection.
    [[nodiscard]] Pool<T>& Value() const {
        if (_pool == nullptr) throw std::logic_error("pool used before injection");
        return *_pool;
    }
    Pool<T>* operator->() const { return &Value(); }

private:
    Pool<T>* _pool = nullptr;
};

} // namespace engine::ecs
