/*
 * Turns the JSON table of sprite names into a map of code points and a set of shape names. Load
 * checks each part before it stores it and throws on the first bad one, so a caller gets a whole
 * table or none.
 */
#include "frontend/SpriteGlyphs.h"

#include "engine/storage/DataError.h"
#include "engine/storage/JsonParse.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace frontend {
namespace {

// The key is a path into the table, such as "Glyphs.coin" or "Shapes[2]", to lead the reader to
// the bad entry.
[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& key, const std::string& problem) {
    throw engine::storage::DataError(file.string() + ": \"" + key + "\": " + problem);
}

} // namespace

bool ParseCodePoint(std::string_view text, char32_t& codePoint) {
    // The length covers "U+" and four to six digits, so the value below can't overflow 32 bits.
    if (text.size() < 6 || text.size() > 8 || text[0] != 'U' || text[1] != '+') return false;
    char32_t value = 0;
    for (const char c : text.substr(2)) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return false;
        }
        // "U+0041" runs through 0, 0, 4 and 4 * 16 + 1 = 65.
        value = value * 16 + static_cast<char32_t>(digit);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    // Written only on success; a refused text leaves the caller's value as it was.
    codePoint = value;
    return true;
}

SpriteGlyphs SpriteGlyphs::Load(const std::filesystem::path& file) {
    SpriteGlyphs table;
    std::ifstream in(file, std::ios::binary);
    if (!in) return table;
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json json = engine::storage::ParseJson(text.str(), file.string());
    if (!json.is_object()) Refuse(file, "", "expected an object with \"Glyphs\" and \"Shapes\"");
    // An unknown key is an error, so a misspelt section name isn't silently ignored.
    for (const auto& [key, value] : json.items()) {
        if (key != "Glyphs" && key != "Shapes") Refuse(file, key, "unknown key");
    }
    if (const auto glyphs = json.find("Glyphs"); glyphs != json.end()) {
        if (!glyphs->is_object()) Refuse(file, "Glyphs", "expected an object of sprite names");
        for (const auto& [name, value] : glyphs->items()) {
            char32_t codePoint = 0;
            // The type is tested first, because get would throw the JSON library's own exception,
            // without the file and key.
            if (!value.is_string() || !ParseCodePoint(value.get<std::string>(), codePoint)) {
                Refuse(file, "Glyphs." + name, "expected a code point like \"U+1FA99\"");
            }
            table.Glyphs.emplace(name, codePoint);
        }
    }
    if (const auto shapes = json.find("Shapes"); shapes != json.end()) {
        if (!shapes->is_array()) Refuse(file, "Shapes", "expected a list of sprite names");
        for (size_t i = 0; i < shapes->size(); ++i) {
            const auto& name = (*shapes)[i];
            if (!name.is_string()) Refuse(file, "Shapes[" + std::to_string(i) + "]", "expected a sprite name");
            table.Shapes.insert(name.get<std::string>());
        }
    }
    return table;
}

const char32_t* SpriteGlyphs::Find(std::string_view name) const {
    // The map's transparent comparison takes the view without building a string. The pointer
    // returned is into the map and lives as long as the entry.
    const auto it = Glyphs.find(name);
    return it != Glyphs.end() ? &it->second : nullptr;
}

} // namespace frontend
