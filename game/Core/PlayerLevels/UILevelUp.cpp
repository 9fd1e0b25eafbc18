/*
 * Two popups around the same perk panel, differing in what a confirmed choice does. The level-up
 * window first ends the due level-up and then hides; the reward window just hides. The panel gives
 * the perk itself and then calls back into the window.
 */
#include "Core/PlayerLevels/UILevelUp.h"

#include "Core/Perks/PerkService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/UISelectPerksContent.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"

#include <string>

namespace Core::PlayerLevels {

void UILevelUp::Setup(UISelectPerksContent* content, engine::ui::Text* levelText) {
    _uiSelectPerksContent = engine::scene::Handle<UISelectPerksContent>(content);
    _levelText = engine::scene::Handle<engine::ui::Text>(levelText);
}

void UILevelUp::Construct(engine::di::Container& container) {
    ::UI::UIComponent::Construct(container);
    // Either service may be absent from the container. The pointers are tested where they are
    // used, here or in the panel.
    _playerLevelUpService = container.TryResolve<PlayerLevelUpService>();
    _perkService = container.TryResolve<Perks::PerkService>();
}

void UILevelUp::SetContent(const engine::ecs::PackedEntityWithWorld& entity,
                           const std::vector<Perks::PerkConfigPtr>& perkConfigs, int level) {
    if (auto* content = _uiSelectPerksContent.Get()) content->SetContent(entity, perkConfigs, [this] { OnOk(); }, _perkService);
    if (auto* text = _levelText.Get()) text->SetText(std::to_string(level));
}

void UILevelUp::OnOk() {
    // EndLevelUp adds one to a counter, so a second confirm during hiding would mark a level as
    // shown whose window never opened.
    if (IsHiding()) return;
    if (_playerLevelUpService != nullptr) {
        _playerLevelUpService->EndLevelUp();
    } else {
        engine::core::Log::Error("UILevelUp: no PlayerLevelUpService; the level-up is not ended");
    }
    // Reached without the service too, so the player is not left in an open window.
    Hide();
}

void UISelectPerks::Setup(UISelectPerksContent* content) {
    _uiSelectPerksContent = engine::scene::Handle<UISelectPerksContent>(content);
}

void UISelectPerks::SetContent(const engine::ecs::PackedEntityWithWorld& entity,
                               const std::vector<Perks::PerkConfigPtr>& perkConfigs, Perks::PerkService& perkService) {
    if (auto* content = _uiSelectPerksContent.Get()) {
        // The perk service comes with the call, so this window needs no Construct of its own.
        content->SetContent(entity, perkConfigs, [this] {
            if (!IsHiding()) Hide();
        }, &perkService);
    }
}

} // namespace Core::PlayerLevels
