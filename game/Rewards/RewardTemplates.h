#pragma once

namespace UI {
class UIMain;
}

namespace Rewards {

// The lobby's rewards window and the default reward cell, built in code.
void RegisterLobbyRewardWindows(::UI::UIMain& uiMain);
// The run's two reward-choice windows (three pre-placed cells each) and the default reward cell.
void RegisterRunRewardWindows(::UI::UIMain& uiMain);

} // namespace Rewards
