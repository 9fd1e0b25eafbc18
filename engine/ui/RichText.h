#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A piece of a label: text in one colour, or one inline sprite.
struct TextRun {
    enum class Kind { Text, Sprite };
    Kind Type = Kind::Text;
    std::string Content; // the text, or the sprite's name
    glm::vec4 Color{1, 1, 1, 1};

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan, magenta,
// orange, purple, grey/gray, clear); nullopt for anything else.
[[nodiscard]] std::optional<glm::vec4> ParseColor(std::string_view text);

// Splits a label into runs. Known tags: <color=X>..</color> (nesting), <sprite name="x"> (quotes
// optional), and <b> <i> <size=..> with their closings, which are dropped. Anything else, a bad
// colour included, stays as literal text. Neighbouring text of one colour forms one run.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor = {1, 1, 1, 1});
// The text without tags; a sprite reads as "[name]".
[[nodiscard]] std::string PlainText(std::string_view text);
// Characters a reader sees (UTF-8 code points); a sprite counts one.
[[nodiscard]] int VisibleLength(std::string_view text);
// The first count visible characters with their tags, open colour tags closed: what a typing
// animation shows.
[[nodiscard]] std::string VisiblePrefix(std::string_view text, int count);

} // namespace engine::ui
