/*
 * Gives the two named root objects a shake component each, both using the caller's tween manager,
 * which must outlive them.
 */
#include "Core/Shakes/RunShakes.h"

#include "Core/Cameras/RunCameras.h"
#include "Core/Shakes/ShakeEffect.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Core::Shakes {

void AddRunShakeEffects(engine::scene::Scene& scene, engine::tween::TweenManager& tweens) {
    for (const char* name : {Cameras::BattlefieldRootName, Cameras::QuadrelBoardRootName}) {
        engine::scene::SceneObject* root = scene.FindObject(name);
        // A root that already has the component keeps it, so a repeated call adds no second one.
        if (root != nullptr && root->GetComponent<ShakeEffect>() == nullptr) root->AddComponent<ShakeEffect>(tweens);
    }
}

} // namespace Core::Shakes
