#include "Core/Perks/PerkService.h"

#include "Common/Ecs/EcsFactory.h"

#include <stdexcept>

namespace Core::Perks {

void PerkService::AddPerks(const std::vector<PerkConfigPtr>& perkConfigs,
                           const engine::ecs::PackedEntityWithWorld& entity, bool isBattle) {
    if (!::Common::Ecs::EcsFactory::IsValid(entity)) throw std::logic_error("PerkService.AddPerks: the entity is gone");
    auto& perks = ::Common::Ecs::EcsFactory::GetOrCreate<Perks>(entity);
    if (!perks.Value) perks.Value = std::make_shared<PerkList>();
    for (const auto& config : perkConfigs) {
        if (config) perks.Value->push_back(PerkData{config, isBattle});
    }
}

} // namespace Core::Perks
