/*
 * Reads and writes one flag in the saved game state.
 */
#pragma once
#include "Common/Save/GameStateProvider.h"

#include "engine/di/Deps.h"

namespace Common::Ads {

// The saved switch that turns advertisements off.
class DisableAdsService {
public:
    using Deps = engine::di::Deps<Save::GameStateProvider>;
    explicit DisableAdsService(Save::GameStateProvider& gameStateProvider) : _gameStateProvider(gameStateProvider) {}

    [[nodiscard]] bool IsAdsDisabled() const { return _gameStateProvider.State().GeneralState.AdsDisabled; }
    void SetAdsDisabled(bool disabled) { _gameStateProvider.State().GeneralState.AdsDisabled = disabled; }

private:
    // Keeps the provider and not the state, so each call works on whatever State() returns at that
    // moment.
    Save::GameStateProvider& _gameStateProvider;
};

} // namespace Common::Ads
