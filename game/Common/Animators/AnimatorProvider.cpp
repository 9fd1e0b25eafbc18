/*
 * Finishes a cloned provider by exchanging the template's animator for its counterpart in the
 * copy.
 */
#include "Common/Animators/AnimatorProvider.h"

#include "Common/Utils/Helper.h"

#include "engine/core/Log.h"

namespace Common::Animators {

void DefaultAnimatorProvider::LinkCopy(const engine::scene::TemplateCopy& copy) {
    auto* own = copy.CopyOf(_templateAnimator.Get());
    _templateAnimator.Reset();
    if (own == nullptr) {
        engine::core::Log::Error("Animator not found in the template copy. Path = " +
                                 Utils::Helper::GetPathInScene(GetObject()));
        // _animator stays empty as Clone left it, so PlayAnimation does nothing on this copy.
        return;
    }
    _animator = engine::scene::Handle(own);
}

} // namespace Common::Animators
