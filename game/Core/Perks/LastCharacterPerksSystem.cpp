/*
 * Watches for entities that hold Perks and are marked with Destroy, and saves the perk list when
 * one of them is the player's character. Other dying units are passed over, and without a valid
 * character nothing is saved.
 */
#include "Core/Perks/LastCharacterPerksSystem.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Perks/ICharacterEntityHolder.h"

#include "engine/di/Container.h"

namespace Core::Perks {

void LastCharacterPerksSystem::Run(engine::ecs::Systems&) {
    if (_destroyedWithPerks->GetEntitiesCount() == 0) return;
    const auto* holder = _container.TryResolve<ICharacterEntityHolder>();
    const auto character = holder != nullptr ? holder->GetCharacterEntity() : std::nullopt;
    if (!character || !::Common::Ecs::EcsFactory::IsValid(*character)) return;
    auto& world = _world.Value();
    // Ids are compared below, and an id identifies an entity only within its own world.
    if (character->World.Get() != &world) return;
    for (const engine::ecs::Entity entity : _destroyedWithPerks.Value()) {
        if (entity != character->Id) continue;
        const auto list = world.GetPool<Perks>().Get(entity).Value;
        // An existing keeper is overwritten rather than joined by another, so readers find the
        // latest character's list.
        if (_lastCharacterPerks->GetEntitiesCount() > 0) {
            auto& pool = world.GetPool<LastCharacterPerks>();
            for (const engine::ecs::Entity kept : _lastCharacterPerks.Value()) pool.Get(kept).Value = list;
        } else {
            engine::ecs::Entity kept = 0;
            ::Common::Ecs::EcsFactory::AddNew<LastCharacterPerks>(world, kept).Value = list;
        }
    }
}

} // namespace Core::Perks
