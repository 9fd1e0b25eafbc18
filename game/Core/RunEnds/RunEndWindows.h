#pragma once

namespace UI {
class UIMain;
}

namespace Core::RunEnds {

// The win and lose pop-ups draw over the run's windows and its reward pop-ups.
inline constexpr int EndWindowSortingOrder = 110;

// The run's win and lose pop-ups and the leave confirmation, built in code.
void RegisterRunEndWindows(::UI::UIMain& uiMain);

} // namespace Core::RunEnds
