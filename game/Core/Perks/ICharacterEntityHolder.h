#pragma once
#include "engine/ecs/PackedEntityWithWorld.h"

#include <optional>

namespace Core::Perks {

// Where the run's perk and level code finds the player's character entity: the service that
// holds it implements this. Absent before the character is made and after it is destroyed.
class ICharacterEntityHolder {
public:
    virtual ~ICharacterEntityHolder() = default;
    [[nodiscard]] virtual std::optional<engine::ecs::PackedEntityWithWorld> GetCharacterEntity() const = 0;
};

} // namespace Core::Perks
