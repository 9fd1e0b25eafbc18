/*
 * Gathers the collected flags of the chapter rewards into one record, so comparing or visiting it
 * takes in each reward's own state.
 */
#pragma once
#include "Common/Save/SaveStates.h"
#include "Lobbies/ChapterRewards/ChapterRewardState.h"

namespace Lobbies::ChapterRewards {

struct ChapterRewardsState {
    // Keyed by the chapter reward's id.
    Common::Save::SaveStates<ChapterRewardState> ChapterRewardStates;

    bool operator==(const ChapterRewardsState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("ChapterRewardStates", ChapterRewardStates);
    }
};

} // namespace Lobbies::ChapterRewards
