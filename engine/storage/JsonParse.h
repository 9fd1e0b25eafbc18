#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string_view>

namespace engine::storage {

// Deepest nesting of arrays and objects any JSON the game reads may have. Real records and
// tuning files stay below 20; the limit keeps a hostile file from exhausting the stack of any
// recursive walk over the value (printing, copying, comparing).
inline constexpr std::size_t MaxJsonDepth = 512;

// True when text opens more than limit arrays or objects inside one another (strings skipped).
[[nodiscard]] bool NestsDeeperThan(std::string_view text, std::size_t limit);

// Parses text; throws DataError "<label>: invalid JSON: ..." for text that does not parse or
// nests deeper than MaxJsonDepth. An empty label leaves the prefix out.
[[nodiscard]] nlohmann::json ParseJson(std::string_view text, std::string_view label);
// The same, keeping the keys of every object in the order the text has them.
[[nodiscard]] nlohmann::ordered_json ParseOrderedJson(std::string_view text, std::string_view label);

} // namespace engine::storage
