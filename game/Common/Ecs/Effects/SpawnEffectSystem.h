#pragma once
#include "Common/Ecs/Effects/EffectRequests.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/WorldInject.h"
#include "engine/scene/TemplateRegistry.h"

namespace Common::Ecs::Effects {

// Serves every effect request: the effect's object becomes an entity that lives for the effect's
// lifetime (flying to its end point over that time), and the request is deleted either way.
class SpawnEffectSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<engine::scene::TemplateRegistry>;
    explicit SpawnEffectSystem(engine::scene::TemplateRegistry& templates) : _templates(templates) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    void Spawn(const SpawnEffectRequest& request);

    engine::scene::TemplateRegistry& _templates;
    engine::ecs::FilterInject<engine::ecs::Inc<SpawnEffectRequest>> _spawnEffectFilter{this};
    engine::ecs::PoolInject<SpawnEffectRequest> _requests{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::Effects
