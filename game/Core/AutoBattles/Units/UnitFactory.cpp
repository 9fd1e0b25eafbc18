/*
 * Assembles a unit's entity and view in one call, then offers helpers that queue the same work as
 * request entities. CreateCharacter resolves the perks and meta stats, hands them to CreateUnit,
 * and adds what belongs to the player's character alone. CreateUnit makes the entity first, binds
 * the view to it, then fills perks, stats, interface and draw order in that sequence. Bars and
 * status icons are made only when a UI main is found.
 */
#include "Core/AutoBattles/Units/UnitFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/NewTag.h"
#include "Core/AutoBattles/AutoBattleConfigAccess.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Stats/StatsService.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/Perks/PerkService.h"
#include "Core/UI/HealthBars/HealthBarFactory.h"
#include "Core/UI/StatusEffects/UIStatusEffectsFactory.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Core::AutoBattles::Units {

using Common::Ecs::EcsFactory;
using engine::ecs::Entity;

// The replaceable perks come first in the list and the fixed start perks follow. The battle
// coefficient is passed as 0, so the meta stats from the stats service reach the entity without
// the enemy multipliers.
Entity UnitFactory::CreateCharacter(const UnitData& unitData, const glm::vec3& position, const glm::quat& rotation,
                                    engine::scene::Transform* parent, int defaultOrderInLayer, engine::ecs::World& world) {
    // Equipment replaces and adds start perks once the lobby's equipment joins the run.
    std::vector<Perks::PerkConfigPtr> startPerks = Perks::ResolvedPerks(unitData.CanReplacedByWeaponStartPerks);
    for (const auto& perk : Perks::ResolvedPerks(unitData.StartPerks)) startPerks.push_back(perk);
    const Entity entity = CreateUnit(unitData, startPerks, _statsService.GetCharacterMetaStats(unitData), position,
                                     rotation, parent, false, defaultOrderInLayer, 0, world);
    world.GetPool<Character>().Add(entity);
    CreateHealthBar(entity, false, world);
    // The character is published last, when its stats, tag and bar already exist, so whoever asks
    // the service for it gets a complete unit.
    _characterService.SetCharacter(EcsFactory::GetPackedEntity(entity, world));
    return entity;
}

// The dictionary is taken by value because the enemy multipliers are written into it below; the
// caller's copy stays as it was.
Entity UnitFactory::CreateUnit(const UnitData& unitData, const std::vector<Perks::PerkConfigPtr>& startPerks,
                               Stats::StatDictionary metaStatsDictionary, const glm::vec3& position,
                               const glm::quat& rotation, engine::scene::Transform* parent, bool isEnemy,
                               int defaultOrderInLayer, float battleStatsCoefficient, engine::ecs::World& world) {
    const Entity entity = world.NewEntity();
    auto& object = _templates.Instantiate(unitData.Prefab, position, rotation, parent);
    auto* view = object.GetComponent<MonoUnit>();
    // A template without the component is a content error, reported with the template's name
    // before the view is used.
    if (view == nullptr) throw std::logic_error("The unit template " + unitData.Prefab + " has no MonoUnit on its root");
    view->Init();
    world.GetPool<MonoUnitHolder>().Add(entity).Value = engine::scene::Handle<MonoUnit>(view);
    EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Unit>().Add(entity);
    world.GetPool<Common::Ecs::NewTag>().Add(entity);
    const auto packed = EcsFactory::GetPackedEntity(entity, world);
    _perkService.AddPerks(startPerks, packed->Entity, false);

    const auto config = GetAutoBattleConfig(_assetProvider);
    // The multipliers are assigned, not multiplied into what the dictionary held. With a
    // configured hit-point multiplier of 2 and a coefficient of 1.5, GlobalHPMult becomes 3
    // whatever it was before. At 0 or below, both entries keep the values the caller gave.
    if (battleStatsCoefficient > 0) {
        metaStatsDictionary[Stats::StatType::GlobalHPMult] = config->HpMultEnemyBattleMultiplier * battleStatsCoefficient;
        metaStatsDictionary[Stats::StatType::GlobalATKMult] = config->AtkMultEnemyBattleMultiplier * battleStatsCoefficient;
    }
    world.GetPool<Stats::MetaStats>().Add(entity).Value = metaStatsDictionary;
    world.GetPool<Stats::SessionStats>().Add(entity);
    world.GetPool<Stats::BattleStats>().Add(entity);
    world.GetPool<Stats::CurrentStats>().Add(entity);
    // The current stats are computed only after all four stat components are on the entity, and
    // after the multipliers above have been stored in MetaStats.
    _statsService.UpdateCurrentStats(packed->Entity);
    // The character's bar is made in CreateCharacter instead, so neither kind of unit gets two.
    if (isEnemy) {
        world.GetPool<Enemy>().Add(entity);
        CreateHealthBar(entity, true, world);
    }
    world.GetPool<BattleStatusEffects::StatusEffects>().Add(entity);
    if (auto* uiMain = _uiMainService.FindUIMain()) {
        ::Core::UI::StatusEffects::UIStatusEffectsFactory::CreateUIStatusEffects(
            uiMain->Templates(), config->UIStatusEffectsPrefab, uiMain->StatusEffectsHolder(), packed, world,
            _cameras.MainCamera());
    }
    world.GetPool<BattleActions::BattleActions>().Add(entity);
    world.GetPool<HitCounters::HitCounter>().Add(entity);
    world.GetPool<DefaultOrderInLayer>().Add(entity).Value = defaultOrderInLayer;
    // Both orders start equal: the default is kept as the resting value, while this one makes
    // UpdateUnitOrderInLayerSystem apply it to the renderers.
    world.GetPool<UpdateOrderInLayer>().Add(entity).Value = defaultOrderInLayer;
    // Home is the place of creation here. SpawnUnitSystem overwrites it for units that are created
    // at an offset and have to run in.
    world.GetPool<BattleMovements::StartPosition>().Add(entity).Value = position;
    return entity;
}

Entity UnitRequests::SpawnCharacterRequest(engine::ecs::World& world) {
    Entity entity = 0;
    EcsFactory::AddNew<Units::SpawnCharacterRequest>(world, entity);
    return entity;
}

Entity UnitRequests::SpawnUnitRequest(const UnitData& unitData, engine::scene::Transform* spawnPoint,
                                      const glm::vec3& spawnPointOffset, bool isEnemy, int defaultOrderInLayer,
                                      float battleStatsCoefficient, engine::ecs::World& world) {
    Entity entity = 0;
    auto& request = EcsFactory::AddNew<Units::SpawnUnitRequest>(world, entity);
    // The request holds its own copy of the unit data, so it does not depend on the caller's
    // object living until the request is handled.
    request.UnitData = unitData;
    // A handle is stored, not the raw pointer, so the system can tell that the point was destroyed
    // in the meantime.
    request.SpawnPoint = engine::scene::Handle<engine::scene::Transform>(spawnPoint);
    request.SpawnPointOffset = spawnPointOffset;
    request.IsEnemy = isEnemy;
    request.DefaultOrderInLayer = defaultOrderInLayer;
    request.BattleStatsCoefficient = battleStatsCoefficient;
    return entity;
}

Entity UnitRequests::StartCharacterRunRequest(engine::ecs::World& world) {
    Entity entity = 0;
    EcsFactory::AddNew<Units::StartCharacterRunRequest>(world, entity);
    return entity;
}

Entity UnitRequests::StartEnemyRunRequest(engine::ecs::World& world) {
    Entity entity = 0;
    EcsFactory::AddNew<Units::StartEnemyRunRequest>(world, entity);
    return entity;
}

void UnitFactory::CreateHealthBar(Entity entity, bool isEnemy, engine::ecs::World& world) {
    // A scene without the run's interface (a test of the battle alone) has no bars.
    auto* uiMain = _uiMainService.FindUIMain();
    if (uiMain == nullptr) return;
    const auto config = GetAutoBattleConfig(_assetProvider);
    ::Core::UI::HealthBars::HealthBarFactory::CreateHealthBar(
        EcsFactory::GetPackedEntity(entity, world), uiMain->Templates(),
        isEnemy ? config->EnemyHealthBarPrefab : config->CharacterHealthBarPrefab, uiMain->HealthBarHolder(), world,
        _cameras.MainCamera());
}

} // namespace Core::AutoBattles::Units
