/*
 * Makes a background from a registered template, ties it to a new entity, and scrolls it whenever
 * the system runs. The two sides meet through the entity's pools: the factory adds the holder and
 * the speed, and the system's filter asks for both.
 */
#include "Core/Parallaxes/ParallaxSystems.h"

#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <string>

namespace Core::Parallaxes {

engine::ecs::Entity ParallaxFactory::CreateParallax(std::string_view prefab, engine::scene::Transform& spawnPoint) {
    auto& world = _sharedDataProvider.World();
    auto& object = _templates.Instantiate(prefab, spawnPoint.GetPosition(), spawnPoint.GetRotation(), &spawnPoint);
    auto* background = object.GetComponent<MonoParallax>();
    if (background == nullptr) {
        throw std::invalid_argument("Template " + std::string(prefab) + " is not a parallax background");
    }
    // Made after the check above, so a template without the component leaves no half-filled
    // entity.
    const engine::ecs::Entity entity = world.NewEntity();
    world.GetPool<MonoParallaxHolder>().Add(entity).Value = engine::scene::Handle(background);
    world.GetPool<Speed>().Add(entity).Value = 0;
    return entity;
}

void UpdateParallaxSystem::Run(engine::ecs::Systems& /*systems*/) {
    auto& holders = _holders.Value();
    auto& speeds = _speeds.Value();
    for (const engine::ecs::Entity entity : _filter.Value()) {
        // An entity whose handle gives null is passed over and keeps its components.
        if (MonoParallax* background = holders.Get(entity).Value.Get()) background->UpdateView(speeds.Get(entity).Value);
    }
}

} // namespace Core::Parallaxes
