#include "Common/Save/SaveUpdaterService.h"

#include "engine/core/Log.h"

namespace Common::Save {

void SaveUpdaterService::TryUpdateSave() {
    auto& general = State().GeneralState;
    if (general.CurrentSaveVersion == CurrentSaveVersion) return;
    // Records from before versioning need no change of their parts.
    if (general.CurrentSaveVersion <= 0) general.CurrentSaveVersion = CurrentSaveVersion;
    if (general.CurrentSaveVersion != CurrentSaveVersion) engine::core::Log::Error("Need realize Updater to new version");
}

} // namespace Common::Save
