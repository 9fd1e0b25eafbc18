#pragma once
#include "Cheats/CheatsSettings.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::scene {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
}
namespace Rewards {
class IRewardService;
}

namespace Cheats::UI {

// One cheat button; each press raises OnClick.
class CheatCell final : public engine::scene::Component {
public:
    void Setup(engine::ui::Button* button, engine::ui::Text* text);
    // Adds onClick to the button's handlers and sets its label.
    void SetContent(std::function<void()> onClick, std::string text);

    [[nodiscard]] engine::ui::Button* Button() const { return _button.Get(); }
    [[nodiscard]] engine::ui::Text* Text() const { return _text.Get(); }

    engine::core::Signal<> OnClick;

private:
    engine::scene::Handle<engine::ui::Button> _button;
    engine::scene::Handle<engine::ui::Text> _text;
    engine::core::ScopedConnection _buttonClick;
    std::vector<engine::core::ScopedConnection> _handlers;
};

// Where each press grants: decided at the press, so a cheat reaches the scene playing then.
using RewardServiceSource = std::function<Rewards::IRewardService&()>;
// Makes one cheat button, named name, under parent.
using CheatButtonFactory = std::function<CheatCell&(engine::scene::Transform& parent, const std::string& name)>;

// The panel: a close button and one button per cheat, made once at Init. Starts hidden.
class CheatUI final : public engine::scene::Component {
public:
    void Setup(engine::ui::Button* closeButton, engine::scene::Transform* parentForCheatButtons,
               CheatButtonFactory cheatButtonPrefab);
    void Init(std::shared_ptr<const CheatsSettings> cheatsSettings, RewardServiceSource rewardService);
    void Show();
    void Close();

    [[nodiscard]] const std::vector<CheatCell*>& Cells() const { return _cells; }

    engine::core::Signal<> OnClose;

private:
    engine::scene::Handle<engine::ui::Button> _closeButton;
    engine::scene::Handle<engine::scene::Transform> _parentForCheatButtons;
    CheatButtonFactory _cheatButtonPrefab;
    std::shared_ptr<const CheatsSettings> _settings;
    RewardServiceSource _rewardService;
    std::vector<CheatCell*> _cells;
    engine::core::ScopedConnection _closeClick;
};

} // namespace Cheats::UI
