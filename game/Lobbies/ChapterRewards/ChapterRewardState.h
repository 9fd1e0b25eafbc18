/*
 * Records whether one chapter reward was collected, as a value that can be compared and visited by
 * field.
 */
#pragma once

namespace Lobbies::ChapterRewards {

struct ChapterRewardState {
    bool IsCollected = false;

    bool operator==(const ChapterRewardState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("IsCollected", IsCollected);
    }
};

} // namespace Lobbies::ChapterRewards
