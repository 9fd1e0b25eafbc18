#pragma once
#include "engine/di/Deps.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"
#include "engine/scene/SceneManager.h"

namespace Common::Ecs::Shared {

// On the first pass only, makes an entity of every active hand-placed scene object that carries
// an entity-aware component not bound yet. Objects made later are registered by their makers.
class RegisterMapObjectsSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<engine::scene::SceneManager>;
    explicit RegisterMapObjectsSystem(engine::scene::SceneManager& scenes) : _scenes(scenes) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    engine::scene::SceneManager& _scenes;
    engine::ecs::WorldInject _world{this};
    bool _wasInit = false;
};

} // namespace Common::Ecs::Shared
