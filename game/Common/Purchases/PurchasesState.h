#pragma once
#include <string>
#include <vector>

namespace Common::Purchases {

// What the player has bought in the store.
struct PurchasesState {
    // Product ids bought at least once, each once, in order of first purchase.
    std::vector<std::string> GeneralCompletePurchases;
    // Sum of the dollar prices of every purchase.
    float Payments = 0;
    bool IsWasPurchases = false;

    bool operator==(const PurchasesState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("GeneralCompletePurchases", GeneralCompletePurchases);
        v("Payments", Payments);
        v("IsWasPurchases", IsWasPurchases);
    }
};

} // namespace Common::Purchases
