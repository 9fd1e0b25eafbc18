/*
 * Declares a run system that asks the provider for the lock state and wipes the PlayerInput
 * records its filter finds. It erases what earlier systems wrote in the pass, so its place in the
 * order decides which systems see blank input.
 */
#pragma once
#include "Common/Ecs/Inputs/PlayerInput.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"

#include "engine/di/Deps.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Common::Ecs::Inputs {

// Blanks the input record every pass while any lock token is held.
class LockInputSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PlayerInputProvider>;
    explicit LockInputSystem(const PlayerInputProvider& provider) : _provider(provider) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    // Kept by reference, so the provider must outlive this system.
    const PlayerInputProvider& _provider;
    engine::ecs::FilterInject<engine::ecs::Inc<PlayerInput>> _filter{this};
    engine::ecs::PoolInject<PlayerInput> _inputs{this};
};
} // namespace Common::Ecs::Inputs
