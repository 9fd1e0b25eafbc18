/*
 * Saves the provider's live record, or returns its text, with the kept unknown keys included.
 */
#include "Common/Save/SaveService.h"

namespace Common::Save {

bool SaveService::SaveGameState() { return SaveToPlayerPrefs(_gameStateProvider.State(), GameStateSaveKey); }

std::string SaveService::SerializeGameState() const {
    return GameStateSerializer::Write(_gameStateProvider.State(), _unknownKeys);
}

} // namespace Common::Save
