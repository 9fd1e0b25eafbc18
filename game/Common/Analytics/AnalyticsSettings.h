#pragma once
#include <string>

namespace Common::Analytics {

// The application keys of the analytics services. They live only here: no event or log line
// carries them.
struct AnalyticsSettings {
    // The product-analytics service's key.
    std::string VaronelKey;
    // The mobile-analytics service's key.
    std::string DravikKey;

    template <class V>
    void Fields(V& v) {
        v("VaronelKey", VaronelKey);
        v("DravikKey", DravikKey);
    }
};

} // namespace Common::Analytics
