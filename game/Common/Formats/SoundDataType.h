#pragma once
#include "Common/Formats/EnumValue.h"

#include <string>
#include <utility>

namespace Common::Formats {

// The key of a configured sound.
class SoundDataType : public EnumValue {
public:
    SoundDataType() = default;
    explicit SoundDataType(std::string value) : EnumValue(std::move(value)) {}
};

} // namespace Common::Formats
