/*
 * Builds a bonus as one entity plus one view object, for a place on the board or off it. Both
 * CreateBonus overloads end in Make, which instantiates the template, attaches the components and
 * raises the kind's spawn count. The board overload works out the view's position beforehand and
 * links the cells back to the bonus afterwards.
 */
#include "Core/Quadrels/Bonuses/BonusFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/Bonuses/MonoBonus.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <stdexcept>

namespace Core::Quadrels::Bonuses {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

engine::scene::Transform* BonusFactory::BonusParent() const {
    const auto* shared = _sharedDataProvider.GetSharedData();
    // Without shared data, or with scene data of another type, the result is null and the view is
    // instantiated with no parent.
    const auto* sceneData =
        shared != nullptr ? dynamic_cast<const Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
    return sceneData != nullptr ? sceneData->SpawnQuadrelFieldPoint() : nullptr;
}

glm::ivec2 BonusFactory::GetStartCoords(const std::vector<PackedEntityPtr>& cells) {
    // Starting from the largest int lets the first cell set both minimums. An empty list would
    // return these values unchanged, so callers must pass at least one cell.
    glm::ivec2 start{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const auto& cell : cells) {
        const glm::ivec2 at = EcsFactory::Get<Coords>(cell->Entity).Value;
        start.x = std::min(start.x, at.x);
        start.y = std::min(start.y, at.y);
    }
    return start;
}

// Gives the centre of a rowSize by columnSize area whose top-left cell is the start cell. Columns
// run along +x and rows along -z from the first cell's centre. With cell width 1 and start column
// 2, one column gives p.x + 0.5 + 2 - 0.5 = p.x + 2, while two columns give p.x + 2.5, midway
// between the cells.
glm::vec3 BonusFactory::GetMonoBonusSpawnPosition(const QuadrelConfig& config, int rowSize, int columnSize,
                                                  const std::vector<PackedEntityPtr>& cells, const glm::vec3& center) const {
    const glm::ivec2 start = GetStartCoords(cells);
    const glm::vec3 p = _quadrelFactory.GetStartCellPosition(center);
    const glm::vec2 size = config.CellSize;
    return {p.x + size.x * (static_cast<float>(columnSize) / 2 + static_cast<float>(start.y)) - size.x / 2, p.y,
            p.z - size.y * (static_cast<float>(rowSize) / 2 + static_cast<float>(start.x)) + size.y / 2};
}

engine::ecs::Entity BonusFactory::CreateBonus(const BonusData& data, const std::vector<PackedEntityPtr>& cellEntities,
                                              const glm::vec3& centerFieldPosition) {
    const glm::vec3 position =
        GetMonoBonusSpawnPosition(_levelService.GetQuadrelConfig(), 1, 1, cellEntities, centerFieldPosition);
    const engine::ecs::Entity entity = Make(data, cellEntities, position);
    const auto bonus = EcsFactory::GetPackedEntity(entity, World());
    // The link runs both ways: BonusCells leads from the bonus to its cells, HasBonus from each
    // cell to the bonus. CollectBonusSystem follows the first to remove the second.
    for (const auto& cell : cellEntities) EcsFactory::GetOrCreate<HasBonus>(cell->Entity).Value = bonus;
    return entity;
}

engine::ecs::Entity BonusFactory::CreateBonus(const BonusData& data) { return Make(data, {}, glm::vec3(0.0F)); }

engine::ecs::Entity BonusFactory::Make(const BonusData& data, std::vector<PackedEntityPtr> cellEntities,
                                       const glm::vec3& position) {
    // Checked before the entity is made, so a kind without a config leaves nothing behind in the
    // world.
    if (!data.Config) throw std::logic_error("A board bonus kind has no config");
    auto& world = World();
    const engine::ecs::Entity entity = world.NewEntity();
    auto& object = _templates.Instantiate(data.Config->Prefab, position, glm::quat(1, 0, 0, 0), BonusParent());
    auto* view = object.GetComponent<MonoBonus>();
    if (view == nullptr) throw std::logic_error("The bonus template " + data.Config->Prefab + " has no MonoBonus");
    world.GetPool<MonoBonusHolder>().Add(entity).Value = engine::scene::Handle(view);
    EcsFactory::RegisterInEcs(object, world, entity);
    if (auto* viewObject = view->ViewGO.Get()) viewObject->SetActive(false);
    if (auto* icon = view->Icon.Get()) icon->SpriteName = data.Config->Sprite;
    // This pointer and the one to the reward list are borrowed from the level's tuning, which must
    // outlive the entity.
    world.GetPool<Bonus>().Add(entity).Value = &data;
    world.GetPool<Rewards>().Add(entity).Value = &data.Config->RewardDatas;
    world.GetPool<BonusCells>().Add(entity).Value = std::move(cellEntities);
    // Counted last, so a creation that throws does not use up the kind's MaxSpawnCount. Off-board
    // bonuses count too.
    ++_levelService.SpawnCountForEveryBonus()[data.Key()];
    return entity;
}

} // namespace Core::Quadrels::Bonuses
