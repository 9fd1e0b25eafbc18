/*
 * Fills the panel with the current level's title and best battle count, once per panel, by
 * checking the open window on every tick.
 */
#include "Core/Levels/CurrentLevelInformationPanel.h"

#include "Core/Levels/LevelUtils.h"
#include "UI/UIMainService.h"

#include "engine/ui/Text.h"

namespace Core::Levels {

void CurrentLevelInformationPanel::Setup(engine::ui::Text* levelTitleText, engine::ui::Text* maxCompletedBattlesText) {
    _levelTitleText = engine::scene::Handle<engine::ui::Text>(levelTitleText);
    _maxCompletedBattlesText = engine::scene::Handle<engine::ui::Text>(maxCompletedBattlesText);
}

void CurrentLevelInformationPanel::SetContent(const std::string& levelTitle, int maxCompletedBattles) {
    if (auto* text = _levelTitleText.Get()) text->SetText(levelTitle);
    if (auto* text = _maxCompletedBattlesText.Get()) {
        std::string line = MaxCompletedBattlesTextFormat;
        // Only the first {0} is replaced, so 7 gives "Battles Finished: 7"; a format without it is
        // shown unchanged.
        const auto at = line.find("{0}");
        if (at != std::string::npos) line.replace(at, 3, std::to_string(maxCompletedBattles));
        text->SetText(std::move(line));
    }
}

void CurrentLevelInformationPanelService::Tick() {
    ICurrentLevelInformationPanelHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    auto* panel = holder->GetCurrentLevelInformationPanel();
    // The flag lives on the panel, so a newly created panel is filled again while one already
    // filled costs only this check.
    if (panel == nullptr || panel->WasInit()) return;
    panel->Init();
    panel->SetContent(_levelUtils.GetLevelConfigByCurrentLevelIndex().FullTitle,
                      _levelUtils.GetLevelStateByCurrentLevelIndex().MaxCompletedBattles);
}

} // namespace Core::Levels
