#pragma once

namespace Common {

// A record picked by weight reports its own weight.
class IGetWeight {
public:
    virtual ~IGetWeight() = default;
    [[nodiscard]] virtual float GetWeight() const = 0;
};

} // namespace Common
