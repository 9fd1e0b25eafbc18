#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Core/Perks/PerkConfig.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

namespace engine::di {
class Container;
}

namespace Core::Perks {

// Keeps the character's perk list readable after its entity is gone: in the pass that marks the
// character for destruction, the list object itself moves to a LastCharacterPerks entity. Runs
// first in the run's destroy step, before the character's reference is cleared.
class LastCharacterPerksSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    // The container gives the character's holder, which the battle binds.
    using Deps = engine::di::Deps<engine::di::Container>;
    explicit LastCharacterPerksSystem(engine::di::Container& container) : _container(container) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    engine::di::Container& _container;
    engine::ecs::WorldInject _world{this};
    engine::ecs::FilterInject<engine::ecs::Inc<Perks, ::Common::Ecs::Destroy::Destroy>> _destroyedWithPerks{this};
    engine::ecs::FilterInject<engine::ecs::Inc<LastCharacterPerks>> _lastCharacterPerks{this};
};

} // namespace Core::Perks
