#pragma once
#include <string>
#include <string_view>

namespace Common {

// A configuration asset that carries an id.
class IId {
public:
    virtual ~IId() = default;
    [[nodiscard]] virtual std::string GetId() const = 0;
    virtual void SetId(std::string id) = 0;
};

// A number and a value, as configuration lists keep them.
template <class T>
struct IntData {
    int Value = 0;
    T Data{};

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
        v("Data", Data);
    }
};

} // namespace Common
