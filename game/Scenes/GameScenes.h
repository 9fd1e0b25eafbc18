#pragma once

#include "engine/app/Platform.h"

namespace engine::app {
class Application;
}

namespace Scenes {

inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* GameplaySceneName = "GameplayScene";
inline constexpr const char* LobbySceneName = "LobbyScene";

// Registers the device facilities, the entry, gameplay and lobby scenes and the project installer
// with the application.
engine::app::Platform RegisterGame(engine::app::Application& application);

} // namespace Scenes
