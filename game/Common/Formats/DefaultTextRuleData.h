#pragma once
#include "Common/Formats/FormatTextRuleData.h"

#include <string>

namespace Common::Formats {

// At most two decimals, trailing zeros dropped: 2 gives "2", 1.256 gives "1.26".
class DefaultTextRuleData final : public FormatTextRuleData {
public:
    [[nodiscard]] std::string GetText(float value) const override;
};

} // namespace Common::Formats
