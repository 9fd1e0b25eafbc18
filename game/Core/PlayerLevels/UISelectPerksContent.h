#pragma once
#include "Core/Perks/PerkConfig.h"

#include "engine/core/Signal.h"
#include "engine/ecs/PackedEntityWithWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine::scene {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace Core::Perks {
class PerkService;
}

namespace Core::PlayerLevels {

// One perk cell: icon, title, description, the frame of its rarity and the mark of the selection.
// Also the cell of the current-perks panel.
class UISelectPerkCell final : public engine::scene::Component {
public:
    struct Views {
        engine::ui::Button* Button = nullptr;
        engine::ui::Image* Icon = nullptr;
        engine::ui::Text* Title = nullptr;
        engine::ui::Text* Description = nullptr;
        engine::scene::SceneObject* SelectView = nullptr;
        engine::scene::SceneObject* CommonView = nullptr;
        engine::scene::SceneObject* RareView = nullptr;
        engine::scene::SceneObject* LegendaryView = nullptr;
        engine::scene::SceneObject* MythicView = nullptr;
    };

    void Setup(const Views& views);
    void SetContent(Perks::PerkConfigPtr perkConfig, std::function<void(UISelectPerkCell&)> onClicked);
    void SetActiveSelectView(bool isActive);
    // The perk shown; null for a cell never filled.
    [[nodiscard]] const Perks::PerkConfigPtr& PerkConfig() const { return _perkConfig; }

private:
    engine::scene::Handle<engine::ui::Image> _icon;
    engine::scene::Handle<engine::ui::Text> _title;
    engine::scene::Handle<engine::ui::Text> _description;
    engine::scene::Handle<engine::scene::SceneObject> _selectView;
    engine::scene::Handle<engine::scene::SceneObject> _commonView;
    engine::scene::Handle<engine::scene::SceneObject> _rareView;
    engine::scene::Handle<engine::scene::SceneObject> _legendaryView;
    engine::scene::Handle<engine::scene::SceneObject> _mythicView;
    Perks::PerkConfigPtr _perkConfig;
    std::function<void(UISelectPerkCell&)> _onClicked;
    engine::core::ScopedConnection _click;
};

// The choice of one perk out of an offer, shared by the level-up and the reward windows. The
// choice is given to the entity on OK, once: later presses (the window is hiding) do nothing.
class UISelectPerksContent final : public engine::scene::Component {
public:
    void Setup(std::vector<UISelectPerkCell*> cells, engine::ui::Button* okButton);
    // Offers beyond the cells are not shown; surplus cells are hidden.
    void SetContent(const engine::ecs::PackedEntityWithWorld& entity, const std::vector<Perks::PerkConfigPtr>& perkConfigs,
                    std::function<void()> onOkButtonClicked, Perks::PerkService* perkService);
    [[nodiscard]] const Perks::PerkConfigPtr& SelectedPerkConfig() const { return _selectedPerkConfig; }

private:
    void OnCellClicked(UISelectPerkCell& cell);
    void OnOk();

    std::vector<engine::scene::Handle<UISelectPerkCell>> _selectPerkCells;
    engine::scene::Handle<engine::ui::Button> _okButton;
    Perks::PerkConfigPtr _selectedPerkConfig;
    engine::ecs::PackedEntityWithWorld _entity;
    std::function<void()> _onOkButtonClicked;
    Perks::PerkService* _perkService = nullptr;
    bool _confirmed = false;
    engine::core::ScopedConnection _okClick;
};

} // namespace Core::PlayerLevels
