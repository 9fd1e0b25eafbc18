#pragma once

namespace engine::scene {
class TemplateRegistry;
}

namespace Core::Quadrels::SpecialFigures {

inline constexpr const char* BombTemplateName = "Quadrels/Bomb";
inline constexpr const char* RocketTemplateName = "Quadrels/Rocket";
inline constexpr const char* BombEffectTemplateName = "Quadrels/BombEffect";
inline constexpr const char* RocketEffectTemplateName = "Quadrels/RocketEffect";

// The bomb (a bomb's data) and the rocket (rocket data clearing its row and its column), and
// their flashes: a 3 x 3 square for the bomb, a bar along a column for the rocket.
void RegisterSpecialFigureTemplates(engine::scene::TemplateRegistry& templates);

} // namespace Core::Quadrels::SpecialFigures
