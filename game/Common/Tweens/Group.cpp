/*
 * Builds each part's tween and chains them into one sequence, which then gets the group's own
 * delay and parameters.
 */
#include "Common/Tweens/Group.h"

#include "Common/Tweens/TweensFactory.h"

#include "engine/tween/TweenManager.h"

namespace Common::Tweens {

engine::tween::TweenHandle Group::CreateTween(engine::tween::TweenManager& tweens) const {
    engine::tween::SequenceHandle sequence = tweens.CreateSequence();
    bool first = true;
    for (const auto& tweenData : _tweenDatas) {
        if (!tweenData) continue;
        const engine::tween::TweenHandle part = tweenData->CreateTween(tweens);
        if (!part) continue;
        // The first live part is appended even in a parallel group: with parts {gone, A, B}, A is
        // appended and B joins it.
        if (first || _type == GroupType::Sequence) {
            sequence.Append(part);
        } else {
            sequence.Join(part);
        }
        first = false;
    }
    return TweensFactory::SetupParameters(sequence, *this);
}

} // namespace Common::Tweens
