/*
 * Writes the wanted flag to the scene's blackout on every tick, so one that appears later still
 * gets it; a tick that finds no host or blackout does nothing.
 */
#include "Common/Tutorials/TutorialCanvasBlackoutService.h"

#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "UI/UIMain.h"

namespace Common::Tutorials {

void TutorialCanvasBlackoutService::Tick() {
    const auto* shared = _sharedDataProvider.GetSharedData();
    const ::UI::UIMain* uiMain = shared != nullptr && shared->SceneData != nullptr ? shared->SceneData->UIMain() : nullptr;
    if (uiMain == nullptr) return;
    if (auto* blackout = uiMain->TutorialCanvasBlackout()) blackout->SetActiveView(_isBlackoutActive);
}

} // namespace Common::Tutorials
