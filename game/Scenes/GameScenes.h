#pragma once

#include "Infrastructure/Platform.h"

namespace engine::app {
class Application;
}

namespace Scenes {

inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* GameplaySceneName = "GameplayScene";
inline constexpr const char* LobbySceneName = "LobbyScene";

// Registers the device facilities, the entry, gameplay and lobby scenes and the project installer
// with the application.
Infrastructure::Platform RegisterGame(engine::app::Application& application);

} // namespace Scenes
