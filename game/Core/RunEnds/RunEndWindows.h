#pragma once

namespace UI {
class UIMain;
}

namespace Core::RunEnds {

// The run's win and lose pop-ups and the leave confirmation, built in code.
void RegisterRunEndWindows(::UI::UIMain& uiMain);

} // namespace Core::RunEnds
