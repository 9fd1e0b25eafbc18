#pragma once
#include "Core/Perks/PerkConfig.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine::scene {
class SceneObject;
class TemplateRegistry;
class Transform;
} // namespace engine::scene
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace Core::PlayerLevels {
class UISelectPerkCell;
}

namespace Core::Perks {

// The title and description of one perk, shown beside its cell.
class PerkInfoPopUpCell final : public engine::scene::Component {
public:
    void Setup(engine::ui::Text* titleText, engine::ui::Text* descriptionText);
    void SetContent(const PerkConfig& perkConfig);

private:
    engine::scene::Handle<engine::ui::Text> _titleText;
    engine::scene::Handle<engine::ui::Text> _descriptionText;
};

// The information pop-up of the current-perks panel; its close button hides it.
class PerkInfoPopupContent final : public engine::scene::Component {
public:
    void Setup(PerkInfoPopUpCell* infoCell, engine::scene::SceneObject* activeView, engine::ui::Button* closeButton);
    // Moves the cell to position (world space), fills it and shows the pop-up.
    void SetContent(const PerkConfig& perkConfig, const glm::vec3& position);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    engine::scene::Handle<PerkInfoPopUpCell> _infoCell;
    engine::scene::Handle<engine::scene::SceneObject> _activeView;
    engine::core::ScopedConnection _close;
};

// The perks the character took during the run, one cell each, filled once per window.
class CurrentPerksPanel final : public engine::scene::Component {
public:
    // cellTemplate: a UISelectPerkCell template of templates, made under container.
    void Setup(engine::scene::TemplateRegistry* templates, std::string cellTemplate, engine::scene::Transform* container,
               PerkInfoPopupContent* perkInfoPopupContent);
    // Empties the container and hides the pop-up.
    void Init();
    // Null: nothing. Surplus cells stay made and are hidden.
    void SetContent(const std::vector<PerkConfigPtr>* perkConfigs);
    [[nodiscard]] bool WasInit() const { return _wasInit; }
    [[nodiscard]] std::vector<PlayerLevels::UISelectPerkCell*> Cells() const;

private:
    void OnCellClicked(PlayerLevels::UISelectPerkCell& cell);

    engine::scene::TemplateRegistry* _templates = nullptr;
    std::string _perkCellPrefab;
    engine::scene::Handle<engine::scene::Transform> _perkCellContainer;
    engine::scene::Handle<PerkInfoPopupContent> _perkInfoPopupContent;
    std::vector<engine::scene::Handle<PlayerLevels::UISelectPerkCell>> _cells;
    bool _wasInit = false;
};

// A window that carries a current-perks panel.
class ICurrentPerksPanelHolder {
public:
    virtual ~ICurrentPerksPanelHolder() = default;
    [[nodiscard]] virtual CurrentPerksPanel* GetCurrentPerksPanel() const = 0;
};

} // namespace Core::Perks
