#pragma once

namespace engine::app {
class Application;
}
namespace engine::core {
class IScriptHost;
}

namespace Core::AutoBattles {

// "print-battle" and "wait-battle S".
void RegisterAutoBattleCommands(engine::core::IScriptHost& host, engine::app::Application& application);

} // namespace Core::AutoBattles
