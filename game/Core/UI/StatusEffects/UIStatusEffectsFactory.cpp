/*
 * Builds one status row for a battle unit and links the two entities. The unit is checked first,
 * then its optional view supplies the point to follow, and only then is the template instantiated
 * and wrapped in a new row entity. Control ends with the unit holding a packed reference to the
 * row, so both failure checks come before any entity is made.
 */
#include "Core/UI/StatusEffects/UIStatusEffectsFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/UI/StatusEffects/StatusEffectSystems.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <stdexcept>
#include <string>

namespace Core::UI::StatusEffects {

engine::ecs::Entity UIStatusEffectsFactory::CreateUIStatusEffects(engine::scene::TemplateRegistry& templates,
                                                                  std::string_view templateName,
                                                                  engine::scene::Transform* holder,
                                                                  const Common::Ecs::PackedEntityPtr& entity,
                                                                  engine::ecs::World& world,
                                                                  engine::scene::Camera* mainCamera) {
    using Common::Ecs::EcsFactory;
    // Checked before anything is instantiated, so this throw leaves no scene object behind.
    if (!EcsFactory::IsValid(entity)) throw std::logic_error("A status row was asked for a unit that is gone");
    const engine::ecs::Entity unit = entity->Entity.Id;

    engine::scene::Transform* followPoint = nullptr;
    if (EcsFactory::Has<AutoBattles::Units::MonoUnitHolder>(unit, world)) {
        // Having the holder component is not enough, since its handle may be empty. Either way
        // followPoint stays null and the row is still made.
        if (const auto* view = EcsFactory::Get<AutoBattles::Units::MonoUnitHolder>(unit, world).Value.Get()) {
            followPoint = view->UIStatusEffectsDummy.Get();
        }
    }

    auto& object = templates.Instantiate(templateName, holder);
    auto* row = object.GetComponent<UIStatusEffects>();
    // The instance already sits under holder, so it is destroyed before the throw; otherwise a row
    // without an entity would stay in the scene.
    if (row == nullptr) {
        object.Destroy();
        throw std::logic_error("The status row template \"" + std::string(templateName) + "\" has no UIStatusEffects");
    }
    engine::ecs::Entity rowEntity = 0;
    // AddNew fills in rowEntity, so the calls below that use it must come after this one.
    EcsFactory::AddNew<UIStatusEffectsComponent>(world, rowEntity).Value = engine::scene::Handle<UIStatusEffects>(row);
    if (auto* follow = row->GetFollowToPointTransform()) follow->Init(followPoint, false, mainCamera);
    // Destroying the row entity takes its view with it.
    EcsFactory::GetOrCreate<Common::Ecs::GameObjectComponent>(rowEntity, world).GameObject =
        engine::scene::ObjectHandle(&object);

    EcsFactory::GetOrCreate<UIStatusEffectsHolder>(unit, world).Value = EcsFactory::GetPackedEntity(rowEntity, world);
    return rowEntity;
}

} // namespace Core::UI::StatusEffects
