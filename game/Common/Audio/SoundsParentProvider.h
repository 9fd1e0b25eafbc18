#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Common::Audio {

// The current scene's parent for sound objects, set when the scene's world is made. It keeps
// naming the last scene's parent, which reads as null once that scene has gone.
class SoundsParentProvider {
public:
    [[nodiscard]] engine::scene::Transform* SoundsParent() const { return _soundsParent.Get(); }
    void Setup(engine::scene::Transform* soundsParent) {
        _soundsParent = engine::scene::Handle<engine::scene::Transform>(soundsParent);
    }

private:
    engine::scene::Handle<engine::scene::Transform> _soundsParent;
};

} // namespace Common::Audio
