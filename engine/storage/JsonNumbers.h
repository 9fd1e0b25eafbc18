#pragma once
#include <charconv>

namespace engine::storage::detail {

// Shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
inline double ShortestDouble(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = value;
    std::from_chars(buffer, end, result);
    return result;
}

} // namespace engine::storage::detail
