#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace frontend {

// Which picture of the icon font stands for each sprite name, read from a JSON table so tuning can
// change a picture without code:
//   { "Glyphs": { "coin": "U+1FA99", ... }, "Shapes": ["panel_frame", ...] }
// "Shapes" lists frames and backgrounds that are drawn as plain shapes on purpose.
struct SpriteGlyphs {
    static constexpr const char* FileName = "SpriteGlyphs.json";

    std::map<std::string, char32_t, std::less<>> Glyphs;
    std::set<std::string, std::less<>> Shapes;

    // The table at the file; empty when there is no file. Throws DataError naming the file and the
    // key for a file that does not parse or holds anything but names and code points.
    [[nodiscard]] static SpriteGlyphs Load(const std::filesystem::path& file);

    // Null when the name has no glyph.
    [[nodiscard]] const char32_t* Find(std::string_view name) const;
    [[nodiscard]] bool IsShape(std::string_view name) const { return Shapes.find(name) != Shapes.end(); }
};

// "U+1FA99" (four to six hex digits) as the code point; false for anything else, surrogates and
// values past the last code point included.
[[nodiscard]] bool ParseCodePoint(std::string_view text, char32_t& codePoint);

} // namespace frontend
