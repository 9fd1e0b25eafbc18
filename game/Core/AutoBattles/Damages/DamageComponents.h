#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"
#include "Core/Shakes/ShakeEffectSystem.h"

namespace Core::AutoBattles::Damages {

// One pass: the unit was hit in this pass (its hit points were reduced, possibly by 0).
struct WasDamage {};
// One pass: the unit died in this pass.
struct WasDied {};
// The unit is dead for good; a unit is alive while its entity is valid and has no IsDie.
struct IsDie {};

// Marks a damage request entity; requests live for one pass.
struct DealDamage {};
struct DamageDealer {
    Common::Ecs::PackedEntityPtr Value;
};
struct Target {
    Common::Ecs::PackedEntityPtr Value;
};
struct DamageTextFormat {
    DamageTextFormatType Value = DamageTextFormatType::Unknown;
};
struct UpdateHitCounter {};
struct TryLifesteal {};
struct TryDodge {};
struct TryCritable {};
struct TryInstantKill {};
struct DamageShakeIntensity {
    Shakes::ShakeIntensityType Value = Shakes::ShakeIntensityType::Unknown;
    Shakes::ShakeIntensityType CritValue = Shakes::ShakeIntensityType::Unknown;
};
// One pass, on the request and the target: the hit was dodged.
struct WasDodge {};
// One pass, on the request: the hit is critical.
struct Critable {};

// The only way to hurt a unit.
struct DamageRequests {
    static engine::ecs::Entity DealDamage(float damageValue, const Common::Ecs::PackedEntityPtr& damageDealerEntity,
                                          const Common::Ecs::PackedEntityPtr& targetEntity, float damageMultiplierValue,
                                          float defenseValue, bool updateHitCounter, bool tryLifesteal, bool tryDodge,
                                          bool canCritable, bool canInstantKill, DamageTextFormatType damageTextFormatType,
                                          engine::ecs::World& world);
    // Nothing when both strengths are Unknown.
    static void AddShakeIntensity(engine::ecs::Entity requestEntity, Shakes::ShakeIntensityType shakeIntensityType,
                                  Shakes::ShakeIntensityType critShakeIntensityType, engine::ecs::World& world);
};

} // namespace Core::AutoBattles::Damages
