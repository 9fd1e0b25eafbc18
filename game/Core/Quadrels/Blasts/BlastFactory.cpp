/*
 * Turns an inventory item into a special figure: the item's id picks a template from the level
 * config, the template is instantiated, and a new entity gets the view, the item and finally the
 * tag of its kind. The template is checked before the entity is made, so a bad one leaves no
 * entity behind.
 */
#include "Core/Quadrels/Blasts/BlastFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/Blasts/MonoBlastFigure.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"

#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Core::Quadrels::SpecialFigures {

using Common::Ecs::EcsFactory;

// Matches by id and tests the bomb first, so one id used for both would give the bomb's prefab.
const std::string& SpecialFigureFactory::GetSpecialFigurePrefab(const Inventories::ItemConfig& itemConfig) const {
    const auto& config = _levelService.GetQuadrelConfig();
    if (config.BombConfig && config.BombConfig->Id == itemConfig.Id) return config.BombPrefab;
    if (config.RocketConfig && config.RocketConfig->Id == itemConfig.Id) return config.RocketPrefab;
    throw std::invalid_argument(fmt::format("Not found special figure prefab by config = {}", itemConfig.Id));
}

engine::ecs::Entity SpecialFigureFactory::CreateSpecialFigure(const std::shared_ptr<const Inventories::ItemConfig>& itemConfig,
                                                              float x, float y) {
    if (!itemConfig) throw std::invalid_argument("A special figure needs its item");
    const std::string& prefab = GetSpecialFigurePrefab(*itemConfig);
    auto& world = _sharedDataProvider.World();
    auto& object = _templates.Instantiate(prefab, glm::vec3(x, y, 0), glm::quat(1, 0, 0, 0));
    auto* view = object.GetComponent<MonoSpecialFigure>();
    // The kind is needed at the end for tagging, so it is checked while only the object has to be
    // undone.
    if (view == nullptr || !view->SpecialFigureData()) {
        object.Destroy();
        throw std::logic_error("The special figure template " + prefab + " has no MonoSpecialFigure with its kind");
    }
    const engine::ecs::Entity entity = world.NewEntity();
    world.GetPool<MonoSpecialFigureHolder>().Add(entity).Value = engine::scene::Handle(view);
    EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Quadrel>().Add(entity);
    // Keeps the item with the figure, so that a return can refund it by id.
    world.GetPool<SpecialFigure>().Add(entity).Value = itemConfig;
    view->SpecialFigureData()->Create(EcsFactory::GetPackedEntity(entity, world));
    return entity;
}

} // namespace Core::Quadrels::SpecialFigures
