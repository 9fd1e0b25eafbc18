/*
 * Declares two ways to get a unit: the factory builds one at once from services it is given, while
 * the request helpers only leave an entity for a system to handle later. The systems in turn call
 * the factory, so both ways end in the same construction.
 */
#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/Stats/StatType.h"
#include "Core/AutoBattles/Units/UnitConfig.h"

#include "engine/di/Deps.h"
#include "engine/ecs/World.h"
#include "engine/scene/TemplateRegistry.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Infrastructure {
// Forward declarations are enough here because the factory holds these services only by reference.
class AssetProvider;
class CameraProvider;
}
namespace UI {
class UIMainService;
}
namespace Core::Perks {
class PerkService;
}
namespace Core::AutoBattles::Stats {
class StatsService;
}

namespace Core::AutoBattles::Units {

class CharacterService;

// Builds unit entities with their view, stats, perks and roster.
class UnitFactory {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, CharacterService, Perks::PerkService, Stats::StatsService,
                                  engine::scene::TemplateRegistry, ::UI::UIMainService, Infrastructure::CameraProvider>;
    // The services are neither copied nor owned, so each must outlive the factory.
    UnitFactory(Infrastructure::AssetProvider& assetProvider, CharacterService& characterService,
                Perks::PerkService& perkService, Stats::StatsService& statsService,
                engine::scene::TemplateRegistry& templates, ::UI::UIMainService& uiMainService,
                Infrastructure::CameraProvider& cameras)
        : _assetProvider(assetProvider), _characterService(characterService), _perkService(perkService),
          _statsService(statsService), _templates(templates), _uiMainService(uiMainService), _cameras(cameras) {}

    // Builds on CreateUnit and also registers the result with the character service. The template
    // named in the unit data must carry a MonoUnit on its root, or the call throws.
    engine::ecs::Entity CreateCharacter(const UnitData& unitData, const glm::vec3& position, const glm::quat& rotation,
                                        engine::scene::Transform* parent, int defaultOrderInLayer, engine::ecs::World& world);
    // A coefficient above 0 replaces the base layer's global hit-point and attack multipliers.
    engine::ecs::Entity CreateUnit(const UnitData& unitData, const std::vector<Perks::PerkConfigPtr>& startPerks,
                                   Stats::StatDictionary metaStatsDictionary, const glm::vec3& position,
                                   const glm::quat& rotation, engine::scene::Transform* parent, bool isEnemy,
                                   int defaultOrderInLayer, float battleStatsCoefficient, engine::ecs::World& world);

private:
    Infrastructure::AssetProvider& _assetProvider;
    CharacterService& _characterService;
    Perks::PerkService& _perkService;
    Stats::StatsService& _statsService;
    engine::scene::TemplateRegistry& _templates;
    ::UI::UIMainService& _uiMainService;
    Infrastructure::CameraProvider& _cameras;

    // The unit's overhead bar, from the character's or the enemies' template.
    void CreateHealthBar(engine::ecs::Entity entity, bool isEnemy, engine::ecs::World& world);
};

// The requests of the unit systems, each on a fresh entity.
struct UnitRequests {
    static engine::ecs::Entity SpawnCharacterRequest(engine::ecs::World& world);
    // Nothing is built yet: the offset is added to the point's position when the request is
    // handled, and the unit's home becomes the point itself. A point that is destroyed before then
    // means no unit.
    static engine::ecs::Entity SpawnUnitRequest(const UnitData& unitData, engine::scene::Transform* spawnPoint,
                                                const glm::vec3& spawnPointOffset, bool isEnemy, int defaultOrderInLayer,
                                                float battleStatsCoefficient, engine::ecs::World& world);
    // The run requests carry no data; the systems find the units to move by their components at
    // the time of handling.
    static engine::ecs::Entity StartCharacterRunRequest(engine::ecs::World& world);
    static engine::ecs::Entity StartEnemyRunRequest(engine::ecs::World& world);
};

} // namespace Core::AutoBattles::Units
