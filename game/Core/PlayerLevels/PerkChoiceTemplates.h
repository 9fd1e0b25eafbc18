#pragma once

namespace UI {
class UIMain;
}

namespace Core::PlayerLevels {

// The perk cell template ("UISelectPerkCell") and the two perk choice windows, three cells each.
void RegisterPerkChoiceWindows(::UI::UIMain& uiMain);

} // namespace Core::PlayerLevels
