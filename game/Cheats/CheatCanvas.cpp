/*
 * Keeps the show button and the cheat panel in opposite states: opening the panel hides the
 * button, and the panel's OnClose brings it back. Setup must run before Construct, which reaches
 * the panel through the handle stored there.
 */
#include "Cheats/CheatCanvas.h"

#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Cheats::UI {

void CheatCanvas::Setup(engine::ui::Button* showCheatButton, CheatUI* cheatUI) {
    _showCheatButton = engine::scene::Handle<engine::ui::Button>(showCheatButton);
    _cheatUI = engine::scene::Handle<CheatUI>(cheatUI);
    // The connection is held as a member because the handler captures this and must not outlive
    // the component.
    if (showCheatButton != nullptr) _showClick = showCheatButton->OnClick.Connect([this] { ShowCheat(); });
    if (cheatUI != nullptr) {
        _closed = cheatUI->OnClose.Connect([this] {
            if (auto* show = _showCheatButton.Get()) show->GetObject().SetActive(true);
        });
    }
    engine::core::Log::Message("Init CheatCanvas");
}

void CheatCanvas::Construct(Infrastructure::AssetProvider& assetProvider, RewardServiceSource rewardService) {
    // Init closes the panel, so OnClose is raised here as well.
    if (auto* panel = _cheatUI.Get()) panel->Init(assetProvider.Settings().CheatsSettings.Get(), std::move(rewardService));
}

void CheatCanvas::ShowCheat() {
    if (auto* panel = _cheatUI.Get()) panel->Show();
    if (auto* show = _showCheatButton.Get()) show->GetObject().SetActive(false);
}

} // namespace Cheats::UI
