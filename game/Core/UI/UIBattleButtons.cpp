/*
 * Turns a click on a battle button into a saved tutorial flag and a change of the run's state.
 * Setup stores the template's parts, Init later supplies the services and connects the click, and
 * the click handler then calls the two virtual methods that differ by button. The static Flag
 * accessors return references, so the systems read the same field that a click writes.
 */
#include "Core/UI/UIBattleButtons.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"

#include "engine/scene/SceneObject.h"

namespace Core::UI {

using namespace Core::CoreStateMachines;

void UIBattleButton::Setup(engine::ui::Button* button, engine::scene::SceneObject* tutorialView) {
    _button = engine::scene::Handle(button);
    _tutorialView = engine::scene::Handle(tutorialView);
}

void UIBattleButton::Init(CoreStateMachineService& coreStateMachineService,
                          Common::Save::GameStateProvider& gameStateProvider) {
    // Set even if the button part is absent, so the systems, which test this flag each pass, do
    // not call Init again.
    WasInit = true;
    _coreStateMachineService = &coreStateMachineService;
    _gameStateProvider = &gameStateProvider;
    if (auto* button = _button.Get()) _click = button->OnClick.Connect([this] { OnButtonClicked(); });
}

void UIBattleButton::SetActiveTutorialView(bool isActive) {
    Common::Utils::Helper::SafeSetActive(_tutorialView.Get(), isActive);
}

void UIBattleButton::OnButtonClicked() {
    // This method is public and can be called before Init, when both pointers are still null; such
    // a call does nothing.
    if (_coreStateMachineService == nullptr || _gameStateProvider == nullptr) return;
    // Later clicks write true again, which changes nothing. The flag is set before the state
    // change is requested.
    FirstClickFlag(_gameStateProvider->State().TutorialState) = true;
    RequestNextState(*_coreStateMachineService);
}

bool& UIStartBattleButton::Flag(Common::Tutorials::TutorialState& state) {
    return state.WasFirstStartAutoBattleButtonClicked;
}
// The pair of states tells the buttons apart: this one goes from the waiting state to the battle,
// the others from a finished battle to the board and from the board to its rewards.
void UIStartBattleButton::RequestNextState(CoreStateMachineService& coreStateMachineService) const {
    coreStateMachineService.ChangeState<StartAutoBattleState, AutoBattleState>();
}

bool& UIEndBattleButton::Flag(Common::Tutorials::TutorialState& state) { return state.WasFirstEndAutoBattleButtonClicked; }
void UIEndBattleButton::RequestNextState(CoreStateMachineService& coreStateMachineService) const {
    coreStateMachineService.ChangeState<EndAutoBattleState, QuadrelState>();
}

bool& UIEndQuadrelButton::Flag(Common::Tutorials::TutorialState& state) { return state.WasFirstEndQuadrelButtonClicked; }
void UIEndQuadrelButton::RequestNextState(CoreStateMachineService& coreStateMachineService) const {
    coreStateMachineService.ChangeState<QuadrelState, QuadrelRewardsState>();
}

} // namespace Core::UI
