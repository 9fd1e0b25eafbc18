#pragma once
#include "engine/animation/Animator.h"

#include <string>
#include <string_view>
#include <vector>

namespace Common::Animators {

struct ProxyAnimator {
    // Sets the trigger of that exact name and resets every other trigger; other parameters stay.
    static void SetTriggerAndResetOtherTriggers(engine::animation::Animator& animator, std::string_view name);
    // Sets every trigger named in the list and resets the others.
    static void SetTriggerAndResetOtherTriggers(engine::animation::Animator& animator,
                                                const std::vector<std::string>& names);
};

} // namespace Common::Animators
