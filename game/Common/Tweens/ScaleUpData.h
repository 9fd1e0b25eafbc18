#pragma once
#include "engine/tween/Ease.h"

#include <glm/vec3.hpp>

namespace Common::Tweens {

// One scale pulse: grow to To over Time with Ease (and back over the same time where it shrinks).
struct ScaleUpData {
    glm::vec3 To{1.1F, 1.1F, 1.1F};
    engine::tween::Ease Ease = engine::tween::Ease::OutQuad;
    // Seconds of one half of the pulse.
    float Time = 0.1F;
    // A ScaleUpObject with these data grows once when its object starts.
    bool OnAwake = false;
    // The ScaleUp view action repeats its grow step forever.
    bool IsLoop = false;
    // Runs on real time, so the pulse plays on while the game is paused.
    bool IsIgnoreTimeScale = false;

    template <class V>
    void Fields(V& v) {
        v("To", To);
        v("Ease", Ease);
        v("Time", Time);
        v("OnAwake", OnAwake);
        v("IsLoop", IsLoop);
        v("IsIgnoreTimeScale", IsIgnoreTimeScale);
    }
};

} // namespace Common::Tweens
