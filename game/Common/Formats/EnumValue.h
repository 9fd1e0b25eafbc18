#pragma once
#include <string>
#include <utility>

namespace Common::Formats {

// A string key kept in configs (sound names, scale-up settings). No equality of its own: users
// compare and look up by Value.
class EnumValue {
public:
    EnumValue() = default;
    explicit EnumValue(std::string value) : Value(std::move(value)) {}

    [[nodiscard]] bool Empty() const { return Value.empty(); }

    template <class V>
    void Fields(V& visitor) {
        visitor("Value", Value);
    }

    std::string Value;
};

// The key of a configured scale-up pulse.
class ScaleUpDataType : public EnumValue {
public:
    ScaleUpDataType() = default;
    explicit ScaleUpDataType(std::string value) : EnumValue(std::move(value)) {}
};

// The key of a configured sound.
class SoundDataType : public EnumValue {
public:
    SoundDataType() = default;
    explicit SoundDataType(std::string value) : EnumValue(std::move(value)) {}
};

} // namespace Common::Formats
