#pragma once

namespace engine::scene {
class TemplateRegistry;
}

namespace Core::UI::StatusEffects {

inline constexpr const char* UIStatusEffectsTemplate = "UIStatusEffects";
inline constexpr const char* UIStatusEffectCellTemplate = "UIStatusEffectCell";

// The status row over a unit (cells side by side from the left) and its cell (the icon with the
// stack count at its lower right). The registry must outlive the rows made from it.
void RegisterStatusEffectTemplates(engine::scene::TemplateRegistry& templates);

} // namespace Core::UI::StatusEffects
