/*
 * Turns a template's kind into an ECS tag, Bomb or Rocket, by which the systems later tell the
 * figures apart; an invalid entity stays untagged and raises no error.
 */
#include "Core/Quadrels/Blasts/BlastData.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"

namespace Core::Quadrels::SpecialFigures {

void BombData::Create(const Common::Ecs::PackedEntityPtr& entity) const {
    if (Common::Ecs::EcsFactory::IsValid(entity)) Common::Ecs::EcsFactory::GetOrCreate<Bomb>(entity->Entity);
}

void RocketData::Create(const Common::Ecs::PackedEntityPtr& entity) const {
    if (Common::Ecs::EcsFactory::IsValid(entity)) Common::Ecs::EcsFactory::GetOrCreate<Rocket>(entity->Entity);
}

} // namespace Core::Quadrels::SpecialFigures
