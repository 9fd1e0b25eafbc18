#pragma once
#include <string>

namespace Common {

// A configuration asset that carries an id.
class IId {
public:
    virtual ~IId() = default;
    [[nodiscard]] virtual std::string GetId() const = 0;
    virtual void SetId(std::string id) = 0;
};

} // namespace Common
