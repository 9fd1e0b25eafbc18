/*
 * Links a component to its owning object: SetEnabled before attachment only stores the flag, while
 * GetTransform needs the object to be there already.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace engine::scene {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_object != nullptr) _object->SyncEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _life && _object != nullptr && _object->IsActiveInHierarchy();
}

} // namespace engine::scene
