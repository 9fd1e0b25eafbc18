#include "Common/Formats/FormatTextRuleData.h"

#include "Common/Formats/DefaultTextRuleData.h"
#include "Common/Formats/PercentTextRuleData.h"
#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

namespace Common::Formats {

void RegisterFormatTypes() {
    engine::storage::TypeRegistry::Register<FormatTextRuleData, DefaultTextRuleData>("DefaultTextRuleData");
    engine::storage::TypeRegistry::Register<FormatTextRuleData, PercentTextRuleData>("PercentTextRuleData");
}

} // namespace Common::Formats
