#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Common::Ecs {

// The entity's scene object; reports missing once the object is destroyed.
struct GameObjectComponent {
    engine::scene::ObjectHandle GameObject;
};

// The transform of that scene object, held the same way.
struct TransformComponent {
    engine::scene::Handle<engine::scene::Transform> Transform;
};

} // namespace Common::Ecs
