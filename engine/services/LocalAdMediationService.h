#pragma once
#include "engine/services/AdMediation.h"
#include "engine/services/FrameSchedule.h"

namespace engine::services {

enum class AdKind { Rewarded, Interstitial };

// A mediation service without a network: it starts the next frame; a load ends after LoadSeconds
// of real time, loaded, or failed with NoFill while its kind is set not ready; a shown ad plays
// for ShowSeconds (a rewarded one then grants its reward) and is hidden. Ticked once a frame.
class LocalAdMediationService final : public IAdMediationService {
public:
    static constexpr float LoadSeconds = 1;
    static constexpr float ShowSeconds = 3;

    void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override { _testDevices = ids; }
    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    void Initialize() override;

    [[nodiscard]] bool IsRewardedAdReady(const std::string&) const override { return _rewarded.Loaded; }
    void LoadRewardedAd(const std::string& placementId) override { Load(AdKind::Rewarded, placementId); }
    void ShowRewardedAd(const std::string& placementId) override { Show(AdKind::Rewarded, placementId); }
    [[nodiscard]] bool IsInterstitialReady(const std::string&) const override { return _interstitial.Loaded; }
    void LoadInterstitial(const std::string& placementId) override { Load(AdKind::Interstitial, placementId); }
    void ShowInterstitial(const std::string& placementId) override { Show(AdKind::Interstitial, placementId); }

    void Tick(float realDelta) { _schedule.Tick(realDelta); }

    // Loads of that kind ending from now on succeed (true, the default) or fail.
    void SetLoadsSucceed(AdKind kind, bool succeed) { State(kind).LoadsSucceed = succeed; }
    // Shows of that kind from now on fail to display (the loaded ad is used up).
    void SetDisplayFails(AdKind kind, bool fails) { State(kind).DisplayFails = fails; }

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    [[nodiscard]] bool HasKey() const { return _hasKey; }
    [[nodiscard]] const std::vector<std::string>& TestDevices() const { return _testDevices; }
    [[nodiscard]] int LoadsStarted(AdKind kind) const { return State(kind).LoadsStarted; }
    [[nodiscard]] bool IsShowing(AdKind kind) const { return State(kind).Showing; }

private:
    struct KindState {
        bool Loaded = false;
        bool Loading = false;
        bool Showing = false;
        bool LoadsSucceed = true;
        bool DisplayFails = false;
        int LoadsStarted = 0;
    };
    KindState& State(AdKind kind) { return kind == AdKind::Rewarded ? _rewarded : _interstitial; }
    [[nodiscard]] const KindState& State(AdKind kind) const {
        return kind == AdKind::Rewarded ? _rewarded : _interstitial;
    }
    AdPlacementEvents& Events(AdKind kind) { return kind == AdKind::Rewarded ? Rewarded : Interstitial; }
    void Load(AdKind kind, const std::string& placementId);
    void Show(AdKind kind, const std::string& placementId);

    FrameSchedule _schedule;
    KindState _rewarded;
    KindState _interstitial;
    std::vector<std::string> _testDevices;
    bool _hasKey = false;
    bool _initialized = false;
    bool _initializing = false;
};

} // namespace engine::services
