/*
 * Joins a unit, a new bar entity and a bar view instantiated from a template. The unit is checked
 * first, then the view is built and checked, and only then are the entities changed, so the
 * exceptions raised here leave no half-linked bar. The links run from unit to bar entity to view.
 */
#include "Core/UI/HealthBars/HealthBarFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"
#include "Core/UI/HealthBars/UIHealthBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <stdexcept>
#include <string>

namespace Core::UI::HealthBars {

engine::ecs::Entity HealthBarFactory::CreateHealthBar(const Common::Ecs::PackedEntityPtr& entity,
                                                      engine::scene::TemplateRegistry& templates,
                                                      std::string_view templateName,
                                                      engine::scene::Transform* holder, engine::ecs::World& world,
                                                      engine::scene::Camera* mainCamera) {
    using Common::Ecs::EcsFactory;
    // Has to come before the packed entity is dereferenced on the next line.
    if (!EcsFactory::IsValid(entity)) throw std::logic_error("A health bar was asked for a unit that is gone");
    const engine::ecs::Entity unit = entity->Entity.Id;

    // Stays null for a unit without a view; the bar is still made but does not follow anything.
    engine::scene::Transform* followPoint = nullptr;
    if (EcsFactory::Has<AutoBattles::Units::MonoUnitHolder>(unit, world)) {
        if (const auto* view = EcsFactory::Get<AutoBattles::Units::MonoUnitHolder>(unit, world).Value.Get()) {
            followPoint = view->HealthBarDummy.Get();
        }
    }

    auto& object = templates.Instantiate(templateName, holder);
    auto* bar = object.GetComponent<UIHealthBar>();
    if (bar == nullptr) {
        // The instance already hangs under the holder, so it is removed before the throw.
        object.Destroy();
        throw std::logic_error("The health bar template \"" + std::string(templateName) + "\" has no UIHealthBar");
    }
    engine::ecs::Entity barEntity = 0;
    // AddNew makes the entity and writes its id into barEntity, which the steps below rely on.
    EcsFactory::AddNew<HealthBar>(world, barEntity).Value = engine::scene::Handle<UIHealthBar>(bar);
    // False selects the screen canvas mode, so the position goes through mainCamera; with a null
    // camera the bar stays where it was placed.
    if (auto* follow = bar->GetFollowToPointTransform()) follow->Init(followPoint, false, mainCamera);
    // Destroying the bar entity takes its view with it.
    EcsFactory::GetOrCreate<Common::Ecs::GameObjectComponent>(barEntity, world).GameObject =
        engine::scene::ObjectHandle(&object);

    // A packed entity is stored instead of a bare id, so the systems can test whether the bar
    // still exists.
    EcsFactory::GetOrCreate<HealthBarHolder>(unit, world).Value = EcsFactory::GetPackedEntity(barEntity, world);
    // Without this flag the bar would keep its template look until the first hit or heal.
    EcsFactory::GetOrCreate<UpdateHealthBar>(unit, world);
    return barEntity;
}

} // namespace Core::UI::HealthBars
