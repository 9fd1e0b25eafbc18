#pragma once
#include <string_view>

namespace Common {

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
