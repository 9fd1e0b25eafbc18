/*
 * Keeps a product's store price and currency in the preference store rather than in the config,
 * which is why the setters can be const. The key is a prefix plus InGameId, so a renamed product
 * starts with no cached price.
 */
#include "Common/Purchases/PurchaseConfig.h"

#include "engine/storage/PreferenceStore.h"

#include <fmt/format.h>

namespace Common::Purchases {

std::string PurchaseConfig::LocalizedPrice(const engine::storage::PreferenceStore& preferences) const {
    return preferences.GetString(LocalizedPriceKeyPrefix + InGameId, "");
}

void PurchaseConfig::SetLocalizedPrice(engine::storage::PreferenceStore& preferences, std::string price) const {
    preferences.SetString(LocalizedPriceKeyPrefix + InGameId, std::move(price));
}

std::string PurchaseConfig::IsoCurrencyCode(const engine::storage::PreferenceStore& preferences) const {
    return preferences.GetString(IsoCurrencyCodeKeyPrefix + InGameId, "");
}

void PurchaseConfig::SetIsoCurrencyCode(engine::storage::PreferenceStore& preferences, std::string code) const {
    preferences.SetString(IsoCurrencyCodeKeyPrefix + InGameId, std::move(code));
}

// With nothing cached, both parts are empty and so is the device label.
std::string PurchaseConfig::LocalizedPriceString(const engine::storage::PreferenceStore& preferences,
                                                 bool isEditor) const {
    if (isEditor) return UsdPriceText();
    return IsoCurrencyCode(preferences) + LocalizedPrice(preferences);
}

// fmt writes the shortest decimal that reads back as the same float: 4.99 gives "$4.99", 5 gives
// "$5".
std::string PurchaseConfig::UsdPriceText() const { return fmt::format("${}", Usd); }

} // namespace Common::Purchases
