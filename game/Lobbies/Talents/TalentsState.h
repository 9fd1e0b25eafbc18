#pragma once
#include "Common/Save/SaveStates.h"
#include "Lobbies/Talents/TalentUpgradeStageState.h"

namespace Lobbies::Talents {

struct TalentsState {
    // Keyed by the stage's index as decimal text ("0", "1", ...).
    Common::Save::SaveStates<TalentUpgradeStageState> StageStates;

    bool operator==(const TalentsState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("StageStates", StageStates);
    }
};

} // namespace Lobbies::Talents
