#pragma once
#include "Common/Ecs/Inputs/PlayerInputProvider.h"

#include "engine/di/Deps.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

namespace Common::Ecs::Inputs {

// Makes the scene's one input entity when the groups start and hands it to the provider.
class UpdateInputSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PlayerInputProvider>;
    explicit UpdateInputSystem(PlayerInputProvider& provider) : _provider(provider) {}

    void Init(engine::ecs::Systems& systems) override;

private:
    PlayerInputProvider& _provider;
    engine::ecs::WorldInject _world{this};
};

} // namespace Common::Ecs::Inputs
