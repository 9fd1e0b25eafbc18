#pragma once
#include "Common/Save/GameStateProvider.h"
#include "Common/Times/TimeManager.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace Common::Times {

// Raises OnDayChanged once when a new UTC day has begun since the last day seen. The last day is
// kept in the save record, so a change while the game was closed is raised at the first tick.
class DayChangeService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<Save::GameStateProvider>;
    explicit DayChangeService(Save::GameStateProvider& gameStateProvider) : _gameStateProvider(gameStateProvider) {}

    void Initialize() override;
    void Tick() override;

    // Several days passing give one call; a clock set back gives none until a later day comes.
    engine::core::Signal<> OnDayChanged;

    [[nodiscard]] UtcDateTime LastCheckedDate() const { return _lastCheckedDate; }

private:
    Save::GameStateProvider& _gameStateProvider;
    UtcDateTime _lastCheckedDate{};
};

} // namespace Common::Times
