/*
 * Creates the board's figure collector: instantiates the configured template, lets its view take
 * its services from the container, then ties the object to a new entity. The marks Quadrel and
 * FigureCollector come last, once the view holder and the object are registered.
 */
#include "Core/Quadrels/FigureCollectors/FigureCollectorFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorComponents.h"
#include "Core/Quadrels/FigureCollectors/MonoFigureCollector.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <stdexcept>

namespace Core::Quadrels::FigureCollectors {

engine::ecs::Entity FigureCollectorFactory::CreateFigureCollector() {
    auto& world = _sharedDataProvider.World();
    const std::string& prefab = _levelService.GetQuadrelConfig().FigureCollectorPrefab;
    auto& object = _diContainer.Resolve<engine::scene::TemplateRegistry>().Instantiate(prefab, glm::vec3(0.0F),
                                                                                      glm::quat(1, 0, 0, 0));
    auto* view = object.GetComponent<MonoFigureCollector>();
    // The check comes before NewEntity, so a wrong template leaves no half-built entity, and the
    // object is destroyed first so that it does not stay in the scene after the throw.
    if (view == nullptr) {
        object.Destroy();
        throw std::logic_error("The figure collector template " + prefab + " has no MonoFigureCollector");
    }
    view->Construct(_diContainer);
    const engine::ecs::Entity entity = world.NewEntity();
    world.GetPool<MonoFigureCollectorHolder>().Add(entity).Value = engine::scene::Handle(view);
    Common::Ecs::EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Quadrel>().Add(entity);
    world.GetPool<FigureCollector>().Add(entity);
    return entity;
}

} // namespace Core::Quadrels::FigureCollectors
