#pragma once
#include "Rewards/RewardData.h"

#include "engine/services/Payments.h"

#include <string>

namespace engine::storage {
class PreferenceStore;
}

namespace Common::Purchases {

// One store product and what one purchase of it grants.
struct PurchaseConfig {
    static constexpr const char* LocalizedPriceKeyPrefix = "PurchaseAsset_LocalizedPrice_";
    static constexpr const char* IsoCurrencyCodeKeyPrefix = "PurchaseAsset_IsoCurrencyCode_";

    engine::services::ProductType ProductType = engine::services::ProductType::Consumable;
    // Registered with the payment service; also the key of the cached price and the id saved.
    std::string InGameId;
    // The product's id in the store; a product without one is not registered.
    std::string GooglePlayId;
    // Shown in the editor and summed into the saved payments.
    float Usd = 0;
    Rewards::RewardDatas RewardDatas;

    // The price and currency cached in the preference store at the last successful start; empty
    // until then.
    [[nodiscard]] std::string LocalizedPrice(const engine::storage::PreferenceStore& preferences) const;
    void SetLocalizedPrice(engine::storage::PreferenceStore& preferences, std::string price) const;
    [[nodiscard]] std::string IsoCurrencyCode(const engine::storage::PreferenceStore& preferences) const;
    void SetIsoCurrencyCode(engine::storage::PreferenceStore& preferences, std::string code) const;
    // The shop's label: "$4.99" in the editor, the cached currency code and price ("EUR4.99") on a device.
    [[nodiscard]] std::string LocalizedPriceString(const engine::storage::PreferenceStore& preferences,
                                                   bool isEditor) const;
    // "$" and the dollar price, as the editor shows it.
    [[nodiscard]] std::string UsdPriceText() const;

    template <class V>
    void Fields(V& v);
};

} // namespace Common::Purchases

#include "Rewards/RewardKinds.h"

namespace Common::Purchases {

template <class V>
void PurchaseConfig::Fields(V& v) {
    [[maybe_unused]] static const bool registered = Rewards::RegisterRewardTypes();
    v("ProductType", ProductType);
    v("InGameId", InGameId);
    v("GooglePlayId", GooglePlayId);
    v("Usd", Usd);
    v("RewardDatas", RewardDatas);
}

} // namespace Common::Purchases
