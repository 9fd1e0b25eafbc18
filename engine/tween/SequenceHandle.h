#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace engine::tween {

// A TweenHandle that also builds its sequence. Adding a dead handle adds nothing; building a
// killed sequence does nothing.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenHandle(sequence), _sequence(sequence) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(float at, Tween::Callback callback);

    // The sequence while it lives and is not killed, else null.
    [[nodiscard]] Sequence* GetSequence() const;

private:
    std::weak_ptr<Sequence> _sequence;
};

} // namespace engine::tween
