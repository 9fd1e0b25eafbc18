#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

// Strips T from every entity each run, e.g. one-frame markers; an entity left bare is deleted.
template <class T>
class DelHereSystem final : public IEcsRunSystem {
public:
    explicit DelHereSystem(World& world) : _filter(&world.Filter<T>().End()), _pool(&world.GetPool<T>()) {}

    void Run(Systems& /*systems*/) override {
        for (const Entity e : *_filter) _pool->Del(e);
    }

private:
    Filter* _filter;
    Pool<T>* _pool;
};

} // namespace engine::ecs
