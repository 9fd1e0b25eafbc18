#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/Perks/ICharacterEntityHolder.h"

#include "engine/di/Interfaces.h"

#include <utility>

namespace Core::AutoBattles::Units {

// Remembers the character's entity; empty until the character is made and once it is destroyed.
class CharacterService final : public Perks::ICharacterEntityHolder {
public:
    using Interfaces = engine::di::Interfaces<Perks::ICharacterEntityHolder>;

    // The character while its entity lives.
    [[nodiscard]] std::optional<engine::ecs::PackedEntityWithWorld> GetCharacterEntity() const override {
        if (_entity == nullptr) return std::nullopt;
        return _entity->Entity;
    }
    [[nodiscard]] const Common::Ecs::PackedEntityPtr& Entity() const { return _entity; }
    void SetCharacter(Common::Ecs::PackedEntityPtr entity) { _entity = std::move(entity); }

private:
    Common::Ecs::PackedEntityPtr _entity;
};

} // namespace Core::AutoBattles::Units
