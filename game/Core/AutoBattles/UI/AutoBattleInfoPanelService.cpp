/*
 * Copies the panel's handle from the scene data once, in Initialize, and resolves it at each
 * request.
 */
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"

namespace Core::AutoBattles::UI {

void AutoBattleInfoPanelService::Initialize() {
    const auto* shared = _sharedDataProvider.GetSharedData();
    // Missing scene data, or scene data of another type, gives null here and leaves the handle
    // empty.
    const auto* sceneData = shared != nullptr ? dynamic_cast<const Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
    _panel = sceneData != nullptr ? sceneData->AutoBattleInfoPanelRef : engine::scene::Handle<AutoBattleInfoPanel>();
}

AutoBattleInfoPanel* AutoBattleInfoPanelService::GetAutoBattleInfoPanel() const { return _panel.Get(); }

} // namespace Core::AutoBattles::UI
