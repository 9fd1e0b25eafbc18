#pragma once
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine::tween {

// A timeline of tweens, pauses and callbacks played as one tween. The sequence owns what it holds:
// those tweens are stepped only by it and die with it; their delays count on the timeline. Its own
// ease bends the whole timeline (linear by default). An endless inner tween counts one loop.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything so far. Throws std::logic_error for a tween that is already in a sequence,
    // is this sequence or is killed.
    void Append(std::shared_ptr<Tween> tween);
    // Together with the last appended part (at the start of the timeline when none).
    void Join(std::shared_ptr<Tween> tween);
    // At a time of the timeline, whatever came before.
    void Insert(float at, std::shared_ptr<Tween> tween);
    void AppendInterval(float seconds);
    // Shifts everything so far later.
    void PrependInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float at, Callback callback);

    [[nodiscard]] size_t GetTweenCount() const;

protected:
    void Setup() override {}
    void Render(float eased, int incrementalLoops, int loopIndex) override;

private:
    struct Entry {
        float At = 0;
        std::shared_ptr<Tween> Part;
        Callback Call;
    };
    void Add(float at, std::shared_ptr<Tween> tween);
    void Place(Entry entry);
    void Grow(float end);
    // Plays the parts up to a time of the current loop.
    void PlayTo(float inner);
    void ResetParts();

    std::vector<Entry> _entries;
    float _end = 0;
    float _lastAppendAt = 0;
    float _played = -1;
    int _loop = 0;
};

} // namespace engine::tween
