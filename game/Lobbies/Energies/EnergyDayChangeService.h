#pragma once
#include "Common/Save/GameStateProvider.h"
#include "Common/Times/DayChangeService.h"

#include "engine/di/Deps.h"
#include "engine/core/Signal.h"
#include "engine/di/IDisposable.h"

namespace Lobbies::Energies {

// Gives every energy refill option its daily uses back at each UTC day change.
class EnergyDayChangeService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<Common::Times::DayChangeService, Common::Save::GameStateProvider>;
    EnergyDayChangeService(Common::Times::DayChangeService& dayChangeService,
                           Common::Save::GameStateProvider& gameStateProvider);

    void Dispose() override;

private:
    void OnDayChanged();

    Common::Times::DayChangeService& _dayChangeService;
    Common::Save::GameStateProvider& _gameStateProvider;
    engine::core::ScopedConnection _dayChanged;
};

} // namespace Lobbies::Energies
