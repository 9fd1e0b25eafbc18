/*
 * Builds an object whose one-state animator raises a "Destroy" event, and answers that event by
 * destroying the object's entity.
 */
#include "Core/RunIntroFlash.h"

#include "Common/Animators/AnimatorHolderComponent.h"
#include "Common/Ecs/EntityEcsComponent.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Core {

void BuildRunIntroFlash(engine::scene::Scene& scene) {
    auto controller = std::make_shared<engine::animation::AnimatorController>();
    controller->States.push_back({"Flash", 0.5F, false, 1, {{1.0F, "Destroy"}}});
    auto& flash = scene.CreateObject("RunIntroFlash");
    auto& animator = flash.AddComponent<engine::animation::Animator>(controller);
    flash.AddComponent<Common::Animators::AnimatorHolderComponent>();
    // The handler captures a handle, not the reference, so an event raised after the object is
    // gone finds it empty and does nothing.
    const engine::scene::ObjectHandle handle(flash);
    // The handler lives as long as the animator it listens to: no connection to keep.
    static_cast<void>(animator.OnEvent.Connect([handle](const engine::animation::AnimationEvent& event) {
        // The handler never removes the object itself; without an entity component the event has
        // no effect here.
        if (event.Name != "Destroy" || !handle) return;
        if (auto* entity = handle->GetComponent<Common::Ecs::EntityEcsComponent>()) entity->Destroy();
    }));
}

} // namespace Core
