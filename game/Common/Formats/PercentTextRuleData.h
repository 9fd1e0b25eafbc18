#pragma once
#include "Common/Formats/FormatTextRuleData.h"

#include <string>

namespace Common::Formats {

// A share as a percentage with at most two decimals: 0.155 gives "15.5%".
class PercentTextRuleData final : public FormatTextRuleData {
public:
    [[nodiscard]] std::string GetText(float value) const override;
};

} // namespace Common::Formats
