#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/Perks/LastCharacterPerksSystem.h"
#include "Core/Quadrels/FigureSystems.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"

namespace Core {

// Forgets the character's entity in the pass the destroy pipeline deletes it.
class CharacterDestroySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<AutoBattles::Units::CharacterService>;
    explicit CharacterDestroySystem(AutoBattles::Units::CharacterService& characterService)
        : _characterService(characterService) {}

    void Run(engine::ecs::Systems& /*systems*/) override {
        if (_filter->GetEntitiesCount() > 0) _characterService.SetCharacter(nullptr);
    }

private:
    AutoBattles::Units::CharacterService& _characterService;
    engine::ecs::FilterInject<engine::ecs::Inc<AutoBattles::Units::Character, Common::Ecs::Destroy::Destroy>> _filter{this};
};

// The run's step just before the common destroy pipeline: services let go of the run entities
// about to be destroyed. The character's perks are kept before its reference goes; the board joins
// it with its own systems.
class CoreDestroyFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit CoreDestroyFeature(Infrastructure::ISystemFactory& factory) {
        Common::Ecs::Features::ProxyFeature::Add(*this, factory.Create<Perks::LastCharacterPerksSystem>());
        Common::Ecs::Features::ProxyFeature::Add(*this, factory.Create<CharacterDestroySystem>());
        Common::Ecs::Features::ProxyFeature::Add(*this, factory.Create<Quadrels::QuadrelFieldDestroySystem>());
    }
};

} // namespace Core
