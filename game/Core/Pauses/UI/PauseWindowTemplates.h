#pragma once

namespace UI {
class UIMain;
}

namespace Core::Pauses::UI {

// The pause window and the leave confirmation it opens, registered on the run's window host.
void RegisterPauseWindows(::UI::UIMain& uiMain);

} // namespace Core::Pauses::UI
