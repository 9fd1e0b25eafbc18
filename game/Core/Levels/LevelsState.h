/*
 * The levels' part of the save data: one state for each level id, compared and visited as a single
 * field.
 */
#pragma once
#include "Common/Save/SaveStates.h"
#include "Core/Levels/LevelState.h"

namespace Core::Levels {

struct LevelsState {
    // Keyed by the level's id.
    Common::Save::SaveStates<LevelState> LevelStates;

    bool operator==(const LevelsState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("LevelStates", LevelStates);
    }
};

} // namespace Core::Levels
