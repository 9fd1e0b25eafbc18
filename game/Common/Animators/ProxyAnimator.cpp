/*
 * Walks the animator's own parameter list and sets or resets each trigger by name, so an older
 * pending trigger cannot fire next to the requested one. Names the animator lacks are silently
 * skipped.
 */
#include "Common/Animators/ProxyAnimator.h"

#include <algorithm>

namespace Common::Animators {

using engine::animation::AnimatorParameterType;

void ProxyAnimator::SetTriggerAndResetOtherTriggers(engine::animation::Animator& animator, std::string_view name) {
    for (const auto& parameter : animator.GetParameters()) {
        if (parameter.Type != AnimatorParameterType::Trigger) continue;
        if (parameter.Name == name) {
            animator.SetTrigger(parameter.Name);
        } else {
            // An unknown name ends up here for every trigger, which leaves none set.
            animator.ResetTrigger(parameter.Name);
        }
    }
}

void ProxyAnimator::SetTriggerAndResetOtherTriggers(engine::animation::Animator& animator,
                                                    const std::vector<std::string>& names) {
    for (const auto& parameter : animator.GetParameters()) {
        if (parameter.Type != AnimatorParameterType::Trigger) continue;
        // Duplicate names change nothing, and an empty list resets all triggers.
        if (std::find(names.begin(), names.end(), parameter.Name) != names.end()) {
            animator.SetTrigger(parameter.Name);
        } else {
            animator.ResetTrigger(parameter.Name);
        }
    }
}

} // namespace Common::Animators
