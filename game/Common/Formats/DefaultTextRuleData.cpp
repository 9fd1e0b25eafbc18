/*
 * Turns a stat value into plain decimal text through a fixed digit pattern.
 */
#include "Common/Formats/DefaultTextRuleData.h"

#include "Common/Formats/NumberText.h"

namespace Common::Formats {

std::string DefaultTextRuleData::GetText(float value) const { return NumberText::Pattern(value, "0.##"); }

} // namespace Common::Formats
