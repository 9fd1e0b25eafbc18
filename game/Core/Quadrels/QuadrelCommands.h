#pragma once

namespace engine::app {
class Application;
class ScriptRunner;
} // namespace engine::app
namespace engine::input {
class Input;
}

namespace Core::Quadrels {

// "print-board" (the grid, would-complete lines and slots), "drag SLOT ROW COL" (a real touch from
// the slot until the figure's first cell lies over the cell; the finger stays down), "drop" (lifts
// the finger: "drop: placed" or "drop: returned") and "place SLOT ROW COL" (drag and drop), with
// the bomb and rocket's "special".
void RegisterQuadrelCommands(engine::app::ScriptRunner& runner, engine::app::Application& application,
                             engine::input::Input& input);

} // namespace Core::Quadrels
