#pragma once
#include "Common/Formats/EnumValue.h"

#include <string>
#include <utility>

namespace Common::Formats {

// The key of a configured scale-up pulse.
class ScaleUpDataType : public EnumValue {
public:
    ScaleUpDataType() = default;
    explicit ScaleUpDataType(std::string value) : EnumValue(std::move(value)) {}
};

} // namespace Common::Formats
