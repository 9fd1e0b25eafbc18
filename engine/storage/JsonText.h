#pragma once
// JSON text written without the library's serializer, for the saves: the library escapes every
// string as UTF-8 one byte at a time, which is most of a save's cost. The text is byte for byte
// the library's compact text (`dump(-1, ' ', false, replace)`); a string that is not plain ASCII
// is still handed to the library, so its checks and replacements stay the library's.
#include <nlohmann/json.hpp>

#include <charconv>
#include <string>
#include <string_view>

namespace engine::storage {

namespace detail {
// What a byte of a string needs: 0 nothing, 1 an escape, 2 the library (not ASCII).
struct JsonByteKinds {
    unsigned char Kind[256]{};
    constexpr JsonByteKinds() {
        for (int c = 0; c < 0x20; ++c) Kind[c] = 1;
        Kind[static_cast<unsigned char>('"')] = 1;
        Kind[static_cast<unsigned char>('\\')] = 1;
        for (int c = 0x80; c < 0x100; ++c) Kind[c] = 2;
    }
};
inline constexpr JsonByteKinds ByteKinds{};
} // namespace detail

// Appends s as a JSON string literal and returns true when s is all ASCII; otherwise leaves out
// as it was and returns false.
inline bool AppendAsciiJsonString(std::string& out, std::string_view s) {
    static constexpr char Hex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const unsigned char kind = detail::ByteKinds.Kind[c];
        if (kind == 0) continue;
        if (kind == 2) {
            out.resize(start);
            return false;
        }
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    out.append(s.data() + run, s.size() - run);
    out += '"';
    return true;
}

template <class Json>
void AppendCompactJson(std::string& out, const Json& j) {
    const auto library = [&out](const Json& value) { out += value.dump(-1, ' ', false, Json::error_handler_t::replace); };
    switch (j.type()) {
    case nlohmann::json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : j.template get_ref<const typename Json::object_t&>()) {
            if (!first) out += ',';
            first = false;
            if (!AppendAsciiJsonString(out, key)) library(Json(key));
            out += ':';
            AppendCompactJson(out, value);
        }
        out += '}';
        return;
    }
    case nlohmann::json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& value : j.template get_ref<const typename Json::array_t&>()) {
            if (!first) out += ',';
            first = false;
            AppendCompactJson(out, value);
        }
        out += ']';
        return;
    }
    case nlohmann::json::value_t::string:
        if (!AppendAsciiJsonString(out, j.template get_ref<const typename Json::string_t&>())) library(j);
        return;
    case nlohmann::json::value_t::boolean:
        out += j.template get<bool>() ? "true" : "false";
        return;
    case nlohmann::json::value_t::null:
        out += "null";
        return;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: {
        char digits[24];
        const auto written = j.type() == nlohmann::json::value_t::number_integer
                                 ? std::to_chars(digits, digits + sizeof digits, j.template get<std::int64_t>())
                                 : std::to_chars(digits, digits + sizeof digits, j.template get<std::uint64_t>());
        out.append(digits, written.ptr);
        return;
    }
    default: // floating point (the library's shortest form), binary, discarded
        library(j);
        return;
    }
}

template <class Json>
std::string CompactJsonText(const Json& j) {
    std::string out;
    AppendCompactJson(out, j);
    return out;
}

} // namespace engine::storage
