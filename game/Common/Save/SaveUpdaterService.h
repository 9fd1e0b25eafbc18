#pragma once
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"

#include "engine/di/Deps.h"

#include <cstdint>

namespace Common::Save {

// Brings a loaded record up to this build's layout.
class SaveUpdaterService {
public:
    static constexpr std::int32_t CurrentSaveVersion = 1;

    using Deps = engine::di::Deps<GameStateProvider>;
    explicit SaveUpdaterService(GameStateProvider& gameStateProvider) : _gameStateProvider(gameStateProvider) {}

    [[nodiscard]] GameState& State() const { return _gameStateProvider.State(); }

    // Raises an old record to the current version; a newer one is reported and left as it is.
    void TryUpdateSave();

private:
    GameStateProvider& _gameStateProvider;
};

} // namespace Common::Save
