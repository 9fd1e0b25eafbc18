/*
 * Both entry points share one template that scans the raw text for bracket depth before the
 * library builds a value, so over-deep text is turned away without being parsed. Either failure
 * leaves as a DataError with the caller's label in front.
 */
#include "engine/storage/JsonParse.h"

#include "engine/storage/DataError.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::storage {
namespace {

[[noreturn]] void Refuse(std::string_view label, std::string_view problem) {
    throw DataError((label.empty() ? std::string() : std::string(label) + ": ") + "invalid JSON: " +
                    std::string(problem));
}

template <class Json>
Json Parse(std::string_view text, std::string_view label) {
    if (NestsDeeperThan(text, MaxJsonDepth)) {
        Refuse(label, "nesting deeper than " + std::to_string(MaxJsonDepth) + " levels");
    }
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Refuse(label, e.what());
    }
}

} // namespace

bool NestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i; // the escaped character never ends the string
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The opener is counted before the test: with limit 2, "[[[" returns true at the third
            // bracket, while "[[]]" reaches depth 2 and passes.
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth zero is skipped, since the unsigned count would wrap;
            // judging such text is left to the parser.
            --depth;
        }
    }
    return false;
}

nlohmann::json ParseJson(std::string_view text, std::string_view label) {
    return Parse<nlohmann::json>(text, label);
}

nlohmann::ordered_json ParseOrderedJson(std::string_view text, std::string_view label) {
    return Parse<nlohmann::ordered_json>(text, label);
}

} // namespace engine::storage
