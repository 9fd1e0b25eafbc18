#pragma once

namespace engine::app {
class Application;
class ScriptRunner;
}

namespace Infrastructure {

// The game's own script commands: "print-save" (the save record's JSON on one line).
void RegisterGameCommands(engine::app::ScriptRunner& runner, engine::app::Application& application);

} // namespace Infrastructure
