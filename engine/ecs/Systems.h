#pragma once
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/World.h"

#include <any>
#include <memory>
#include <vector>

namespace engine::ecs {

// An ordered group of systems over one world, with an optional shared object they can all reach.
class Systems {
public:
    // `shared` holds a T* for GetShared<T>() to return.
    explicit Systems(World& world, std::any shared = {}) : _world(&world), _shared(std::move(shared)) {}
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    // The shared object when it was given as a T*, else nullptr.
    template <class T>
    [[nodiscard]] T* GetShared() {
        T* const* shared = std::any_cast<T*>(&_shared);
        return shared != nullptr ? *shared : nullptr;
    }
    [[nodiscard]] World& GetWorld() { return *_world; }

    // Appends a system; adding one object twice makes it take part twice in every pass.
    Systems& Add(std::shared_ptr<IEcsSystem> system);
    [[nodiscard]] const std::vector<std::shared_ptr<IEcsSystem>>& GetAllSystems() const { return _systems; }

    // Fills the injected fields of every system that hosts them.
    void Inject();
    // Injects when not done yet, then PreInit of all systems in order, then Init of all in order.
    void Init();
    void Run();
    // Destroy of all systems in order, then PostDestroy of all in order; idempotent.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }

private:
    World* _world;
    std::any _shared;
    std::vector<std::shared_ptr<IEcsSystem>> _systems;
    std::vector<IEcsRunSystem*> _runSystems;
    bool _injected = false;
    bool _destroyed = false;
};

} // namespace engine::ecs
