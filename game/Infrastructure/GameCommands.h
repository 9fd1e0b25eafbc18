#pragma once

namespace engine::app {
class Application;
class ScriptRunner;
}

namespace Infrastructure {

// The game's own script commands: "print-save" (the save record's JSON on one line), "print-level"
// (the current level: "level INDEX ID WON/BATTLES", then " completed" once it is), "grant FILE"
// (grants the reward list of a JSON file through the active scene's reward service; the lobby then
// shows it as a chest does), "print-inventory" (one "item ID COUNT" line per held item, by id),
// "give-exp N" (N experience, a loss when negative, in the running run), "print-run" (the run's
// phase, level, battles and run items on one line, or "run none"), "run-state FROM TO" (asks the
// run for one of its phase changes; an unknown pair stops the script), "buy ID" (buys the product of
// that InGameId as the top-up shop does), "show-rewarded SOURCE ITEM" (asks for a rewarded video
// whose grant adds one ITEM, as a chest does) and "ads-ready rewarded|interstitial on|off" (the local
// ad mediation's loads of that kind end loaded or failed).
void RegisterGameCommands(engine::app::ScriptRunner& runner, engine::app::Application& application);

} // namespace Infrastructure
