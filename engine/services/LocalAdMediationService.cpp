/*
 * Plays the two ad kinds on a timer, with one KindState each that Load and Show change at once.
 * The signals go through _schedule, so handlers run from Tick. A load turns Loading into Loaded; a
 * show uses Loaded up and holds Showing until the ad is hidden.
 */
#include "engine/services/LocalAdMediationService.h"

namespace engine::services {

const char* ToString(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::Unspecified: return "Unspecified";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::NetworkError: return "NetworkError";
    case AdErrorCode::AdNotReady: return "AdNotReady";
    case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    return "Unspecified";
}

const char* ToString(ConsentDialogState state) {
    switch (state) {
    case ConsentDialogState::Unknown: return "Unknown";
    case ConsentDialogState::Applies: return "Applies";
    case ConsentDialogState::DoesNotApply: return "DoesNotApply";
    }
    return "Unknown";
}

void LocalAdMediationService::Initialize() {
    // _initializing covers the gap until the queued call runs, so repeated calls still raise
    // OnInitialized once.
    if (_initialized || _initializing) return;
    _initializing = true;
    _schedule.NextFrame([this] {
        _initializing = false;
        _initialized = true;
        OnInitialized.Emit(AdMediationConfiguration{ConsentDialogState::DoesNotApply});
    });
}

void LocalAdMediationService::Load(AdKind kind, const std::string& placementId) {
    auto& state = State(kind);
    // One load at a time per kind, as a mediation service keeps one slot per placement.
    if (state.Loading || state.Loaded) return;
    state.Loading = true;
    ++state.LoadsStarted;
    _schedule.After(LoadSeconds, [this, kind, placementId] {
        auto& s = State(kind);
        // Cleared before the signal, so an OnLoadFailed handler can start the next load at once.
        s.Loading = false;
        // Read when the load ends, so switching it during the wait decides that load too.
        if (s.LoadsSucceed) {
            s.Loaded = true;
            Events(kind).OnLoaded.Emit(placementId);
        } else {
            Events(kind).OnLoadFailed.Emit(placementId, AdErrorCode::NoFill);
        }
    });
}

void LocalAdMediationService::Show(AdKind kind, const std::string& placementId) {
    auto& state = State(kind);
    if (!state.Loaded || state.Showing) {
        _schedule.NextFrame([this, kind, placementId] { Events(kind).OnDisplayFailed.Emit(placementId, AdErrorCode::AdNotReady); });
        return;
    }
    // Used up before DisplayFails is checked, so a failed display also needs a new load.
    state.Loaded = false;
    if (state.DisplayFails) {
        _schedule.NextFrame([this, kind, placementId] {
            Events(kind).OnDisplayFailed.Emit(placementId, AdErrorCode::DisplayFailed);
        });
        return;
    }
    state.Showing = true;
    _schedule.NextFrame([this, kind, placementId] { Events(kind).OnDisplayed.Emit(placementId); });
    // If one tick spans all 3 seconds, both calls fall due together and run in queue order, so
    // OnDisplayed still comes before OnHidden.
    _schedule.After(ShowSeconds, [this, kind, placementId] {
        State(kind).Showing = false;
        if (kind == AdKind::Rewarded) OnRewardReceived.Emit(placementId);
        Events(kind).OnHidden.Emit(placementId);
    });
}

} // namespace engine::services
