#include "Common/Formats/PercentTextRuleData.h"

#include "Common/Formats/NumberText.h"

namespace Common::Formats {

std::string PercentTextRuleData::GetText(float value) const {
    // Multiplied in single precision, as the stat value is stored.
    return NumberText::Pattern(value * 100.0f, "0.##") + "%";
}

} // namespace Common::Formats
