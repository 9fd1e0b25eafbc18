#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Common::Ads {

enum class AdsType { None = 0, Rewarded = 1, InterstitialInsteadRewarded = 2, Interstitial = 3 };

// One advertisement request with its grant. The caller and the ads services share the record, so
// emptying the request in flight empties the caller's too.
struct AdsData {
    std::string Source;
    std::string ItemId;
    // The grant, called once when the advertisement was watched.
    std::function<void()> OnSuccessfully;
    // May be empty: called when neither kind of advertisement could be shown.
    std::function<void()> OnFailed;
    ::Common::Ads::AdsType AdsType = ::Common::Ads::AdsType::None;

    void Clear() {
        Source.clear();
        ItemId.clear();
        OnSuccessfully = nullptr;
        OnFailed = nullptr;
        AdsType = ::Common::Ads::AdsType::None;
    }
    [[nodiscard]] std::shared_ptr<AdsData> Copy() const { return std::make_shared<AdsData>(*this); }
};

using AdsDataPtr = std::shared_ptr<AdsData>;

} // namespace Common::Ads
