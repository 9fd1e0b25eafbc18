/*
 * Fills the cheat panel from the settings and turns each press into a reward grant. A press
 * travels from the engine button through the cell's OnClick to the handler made in Init, which
 * asks the source for a service and grants that entry's rewards. Setup must come before Init.
 */
#include "Cheats/CheatUI.h"

#include "Rewards/RewardService.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Cheats::UI {

void CheatCell::Setup(engine::ui::Button* button, engine::ui::Text* text) {
    _button = engine::scene::Handle<engine::ui::Button>(button);
    _text = engine::scene::Handle<engine::ui::Text>(text);
    if (button != nullptr) _buttonClick = button->OnClick.Connect([this] { OnClick.Emit(); });
}

void CheatCell::SetContent(std::function<void()> onClick, std::string text) {
    // Adds to the earlier handlers rather than replacing them, so a second call makes one press
    // run both.
    _handlers.emplace_back(OnClick.Connect(std::move(onClick)));
    if (auto* label = _text.Get()) label->SetText(std::move(text));
}

void CheatUI::Setup(engine::ui::Button* closeButton, engine::scene::Transform* parentForCheatButtons,
                    CheatButtonFactory cheatButtonPrefab) {
    _closeButton = engine::scene::Handle<engine::ui::Button>(closeButton);
    _parentForCheatButtons = engine::scene::Handle<engine::scene::Transform>(parentForCheatButtons);
    _cheatButtonPrefab = std::move(cheatButtonPrefab);
}

void CheatUI::Init(std::shared_ptr<const CheatsSettings> cheatsSettings, RewardServiceSource rewardService) {
    _settings = std::move(cheatsSettings);
    _rewardService = std::move(rewardService);
    if (auto* close = _closeButton.Get()) _closeClick = close->OnClick.Connect([this] { Close(); });
    // Hides the panel before the early return below, so it starts closed even without settings.
    Close();
    auto* parent = _parentForCheatButtons.Get();
    if (!_settings || parent == nullptr || !_cheatButtonPrefab) return;
    for (std::size_t i = 0; i < _settings->Datas.size(); ++i) {
        auto& cell = _cheatButtonPrefab(*parent, "Cheat" + std::to_string(i));
        cell.GetObject().SetActive(true);
        // The handler's own shared pointer keeps the settings alive for as long as it may look up
        // entry i.
        const auto settings = _settings;
        cell.SetContent(
            [this, settings, i] {
                if (_rewardService) _rewardService().GiveRewards(settings->Datas[i].Rewards, nullptr);
            },
            _settings->Datas[i].Name);
        _cells.push_back(&cell);
    }
}

void CheatUI::Show() { GetObject().SetActive(true); }

void CheatUI::Close() {
    OnClose.Emit();
    GetObject().SetActive(false);
}

} // namespace Cheats::UI
