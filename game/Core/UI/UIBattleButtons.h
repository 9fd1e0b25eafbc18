#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace engine::scene {
class SceneObject;
}
namespace Common::Save {
class GameStateProvider;
}
namespace Common::Tutorials {
struct TutorialState;
}
namespace Core::CoreStateMachines {
class CoreStateMachineService;
}

namespace Core::UI {

// A button that moves the run on: a click records its first-click flag in the save record and asks
// for the next phase. Its tutorial hand is an optional child.
class UIBattleButton : public engine::scene::Component {
public:
    // False until Init.
    bool WasInit = false;

    // The parts from the template; either may be absent.
    void Setup(engine::ui::Button* button, engine::scene::SceneObject* tutorialView);
    // Binds the click once the run's services are known.
    void Init(CoreStateMachines::CoreStateMachineService& coreStateMachineService,
              Common::Save::GameStateProvider& gameStateProvider);
    void SetActiveTutorialView(bool isActive);
    void OnButtonClicked();

    [[nodiscard]] engine::scene::SceneObject* TutorialView() const { return _tutorialView.Get(); }

protected:
    // The save record's flag this button sets on its first click.
    [[nodiscard]] virtual bool& FirstClickFlag(Common::Tutorials::TutorialState& state) const = 0;
    virtual void RequestNextState(CoreStateMachines::CoreStateMachineService& coreStateMachineService) const = 0;

private:
    engine::scene::Handle<engine::ui::Button> _button;
    engine::scene::Handle<engine::scene::SceneObject> _tutorialView;
    CoreStateMachines::CoreStateMachineService* _coreStateMachineService = nullptr;
    Common::Save::GameStateProvider* _gameStateProvider = nullptr;
    // Ends with the button's object, so a click never reaches a button that is gone.
    engine::core::ScopedConnection _click;
};

// Starts the battle the run waits on.
class UIStartBattleButton final : public UIBattleButton {
public:
    [[nodiscard]] static bool& Flag(Common::Tutorials::TutorialState& state);

protected:
    [[nodiscard]] bool& FirstClickFlag(Common::Tutorials::TutorialState& state) const override { return Flag(state); }
    void RequestNextState(CoreStateMachines::CoreStateMachineService& coreStateMachineService) const override;
};

// Leaves a won battle for the board.
class UIEndBattleButton final : public UIBattleButton {
public:
    [[nodiscard]] static bool& Flag(Common::Tutorials::TutorialState& state);

protected:
    [[nodiscard]] bool& FirstClickFlag(Common::Tutorials::TutorialState& state) const override { return Flag(state); }
    void RequestNextState(CoreStateMachines::CoreStateMachineService& coreStateMachineService) const override;
};

// Ends the board once nothing is left to place.
class UIEndQuadrelButton final : public UIBattleButton {
public:
    [[nodiscard]] static bool& Flag(Common::Tutorials::TutorialState& state);
    // The button's own object.
    [[nodiscard]] engine::scene::SceneObject& GameObject() const { return GetObject(); }

protected:
    [[nodiscard]] bool& FirstClickFlag(Common::Tutorials::TutorialState& state) const override { return Flag(state); }
    void RequestNextState(CoreStateMachines::CoreStateMachineService& coreStateMachineService) const override;
};

} // namespace Core::UI
