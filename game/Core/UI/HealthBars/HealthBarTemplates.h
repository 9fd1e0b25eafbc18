#pragma once

namespace engine::scene {
class TemplateRegistry;
}

namespace Core::UI::HealthBars {

inline constexpr const char* CharacterHealthBarTemplate = "CharacterHealthBar";
inline constexpr const char* EnemyHealthBarTemplate = "EnemyHealthBar";

// The two overhead bars (green for the character, red for enemies): a dark back, the trailing
// band, the shield, the hit points and their number, in drawing order.
void RegisterHealthBarTemplates(engine::scene::TemplateRegistry& templates);

} // namespace Core::UI::HealthBars
