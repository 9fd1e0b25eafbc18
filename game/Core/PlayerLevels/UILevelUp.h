#pragma once
#include "Core/Perks/PerkConfig.h"
#include "UI/UIComponent.h"

#include "engine/ecs/PackedEntityWithWorld.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine::ui {
class Text;
}
namespace Core::Perks {
class PerkService;
}

namespace Core::PlayerLevels {

class PlayerLevelUpService;
class UISelectPerksContent;

// The perk choice of a level-up; stays open until a perk is confirmed, which ends the level-up once.
class UILevelUp final : public ::UI::UIComponent {
public:
    void Setup(UISelectPerksContent* content, engine::ui::Text* levelText);
    void Construct(engine::di::Container& container) override;
    // level: the level being reached.
    void SetContent(const engine::ecs::PackedEntityWithWorld& entity, const std::vector<Perks::PerkConfigPtr>& perkConfigs,
                    int level);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    void OnOk();

    engine::scene::Handle<UISelectPerksContent> _uiSelectPerksContent;
    engine::scene::Handle<engine::ui::Text> _levelText;
    PlayerLevelUpService* _playerLevelUpService = nullptr;
    Perks::PerkService* _perkService = nullptr;
};

// The perk choice of a reward; closes on confirm.
class UISelectPerks final : public ::UI::UIComponent {
public:
    void Setup(UISelectPerksContent* content);
    void SetContent(const engine::ecs::PackedEntityWithWorld& entity, const std::vector<Perks::PerkConfigPtr>& perkConfigs,
                    Perks::PerkService& perkService);
    [[nodiscard]] bool IsPopup() const override { return true; }

private:
    engine::scene::Handle<UISelectPerksContent> _uiSelectPerksContent;
};

} // namespace Core::PlayerLevels
