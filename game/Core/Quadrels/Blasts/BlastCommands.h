#pragma once

namespace engine::app {
class Application;
class ScriptRunner;
} // namespace engine::app
namespace engine::input {
class Input;
}

namespace Core::Quadrels::SpecialFigures {

// "special bomb|rocket ROW COL": a real press of the panel's button, the finger steered until the
// figure lies over cell (ROW, COL), which may be off the grid, then lifted; prints
// "special: placed", "special: returned" or "special: none" (none held: the button pulsed).
void RegisterSpecialFigureCommands(engine::app::ScriptRunner& runner, engine::app::Application& application,
                                   engine::input::Input& input);

} // namespace Core::Quadrels::SpecialFigures
