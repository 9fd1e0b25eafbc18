/*
 * Turns stat values into text by a plain or a percentage rule and registers both under their
 * config names.
 */
#include "Common/Formats/FormatTextRuleData.h"

#include "Common/Formats/NumberText.h"

#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

namespace Common::Formats {

void RegisterFormatTypes() {
    engine::storage::TypeRegistry::Register<FormatTextRuleData, DefaultTextRuleData>("DefaultTextRuleData");
    engine::storage::TypeRegistry::Register<FormatTextRuleData, PercentTextRuleData>("PercentTextRuleData");
}

std::string DefaultTextRuleData::GetText(float value) const { return NumberText::Pattern(value, "0.##"); }

// The percent sign is appended after formatting, because inside the pattern it would multiply by
// 100 once more.
std::string PercentTextRuleData::GetText(float value) const {
    // Multiplied in single precision, as the stat value is stored.
    return NumberText::Pattern(value * 100.0f, "0.##") + "%";
}

} // namespace Common::Formats
