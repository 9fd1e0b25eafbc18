/*
 * Reads label markup in one pass and offers it as coloured runs, plain text, a visible length or a
 * visible prefix. Walk is the shared scanner: it asks ReadTag about each '<' and hands tags and
 * characters to the callbacks of the four public functions, so they agree on what is a tag and
 * what is literal text. Views passed to the callbacks point into the caller's text, and results
 * are copied into strings.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine::ui {
namespace {

struct NamedColor {
    std::string_view Name;
    glm::vec4 Value;
};

// Matched exactly, case included: "red" is found, "Red" is not.
constexpr std::array<NamedColor, 13> NamedColors{{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 0.92F, 0.016F, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.5F, 0, 1}},
    {"purple", {0.5F, 0, 0.5F, 1}},
    {"grey", {0.5F, 0.5F, 0.5F, 1}},
    {"gray", {0.5F, 0.5F, 0.5F, 1}},
    {"clear", {0, 0, 0, 0}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view value) {
    // The size test stops a lone quote from serving as both ends. Quotes that don't match are left
    // in place.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// One tag found at the start of a text: what it is and how many bytes it takes.
struct Tag {
    enum class Kind { None, ColorOpen, ColorClose, Sprite, Dropped };
    Kind Type = Kind::None;
    size_t Length = 0;
    glm::vec4 Color{1};
    std::string Sprite;
};

Tag ReadTag(std::string_view text) {
    if (text.empty() || text.front() != '<') return {};
    // The first '>' ends the tag, even inside quotes.
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return {};
    const std::string_view body = text.substr(1, close - 1);
    Tag tag;
    // Counts both brackets, so "<b>" has length 3 and Walk can jump straight past it.
    tag.Length = close + 1;
    if (body.starts_with("color=")) {
        const auto color = ParseColor(Unquote(body.substr(6)));
        // A default Tag has Kind::None, which makes Walk treat the '<' as an ordinary character.
        if (!color) return {};
        tag.Type = Tag::Kind::ColorOpen;
        tag.Color = *color;
    } else if (body == "/color") {
        tag.Type = Tag::Kind::ColorClose;
    } else if (body.starts_with("sprite name=")) {
        tag.Type = Tag::Kind::Sprite;
        tag.Sprite = std::string(Unquote(body.substr(12)));
    } else if (body.starts_with("sprite=")) {
        tag.Type = Tag::Kind::Sprite;
        tag.Sprite = std::string(Unquote(body.substr(7)));
    } else if (body == "b" || body == "/b" || body == "i" || body == "/i" || body.starts_with("size=") ||
               body == "/size") {
        tag.Type = Tag::Kind::Dropped;
    } else {
        return {};
    }
    return tag;
}

// Bytes of the UTF-8 character that starts with this byte.
size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // Stray continuation bytes and invalid leads count as one byte, so Walk always moves forward.
    return 1;
}

// Walks the text, calling onTag(tag, raw) and onChar(raw) in order.
template <class OnTag, class OnChar>
void Walk(std::string_view text, OnTag&& onTag, OnChar&& onChar) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Tag tag = ReadTag(text.substr(i));
            if (tag.Type != Tag::Kind::None) {
                const std::string_view raw = text.substr(i, tag.Length);
                i += tag.Length;
                // A callback returns false to end the walk early.
                if (!onTag(tag, raw)) return;
                continue;
            }
        }
        // A character cut off by the end of the text is shortened to the bytes that remain.
        const size_t length = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (!onChar(text.substr(i, length))) return;
        i += length;
    }
}

} // namespace

std::optional<glm::vec4> ParseColor(std::string_view text) {
    if (text.starts_with('#')) {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 and is overwritten only by an eight-digit value. "#FF8000" gives red
        // 1, green 128 / 255 (about 0.502), blue 0, alpha 1.
        glm::vec4 color{1};
        for (size_t c = 0; c < hex.size() / 2; ++c) {
            const int high = HexDigit(hex[c * 2]);
            const int low = HexDigit(hex[c * 2 + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            color[static_cast<glm::length_t>(c)] = static_cast<float>(high * 16 + low) / 255.0F;
        }
        return color;
    }
    for (const auto& named : NamedColors) {
        if (named.Name == text) return named.Value;
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColor) {
    std::vector<TextRun> runs;
    // A stack of open colours, with the current one on top and the base colour at the bottom.
    std::vector<glm::vec4> colors{baseColor};
    auto append = [&](std::string_view piece) {
        // Comparing colours rather than tags keeps runs whole: "a<b>b</b>" is one run, and so is
        // "a<color=red></color>b". Text after a sprite starts a new run.
        if (runs.empty() || runs.back().Type != TextRun::Kind::Text || runs.back().Color != colors.back()) {
            runs.push_back({TextRun::Kind::Text, {}, colors.back()});
        }
        runs.back().Content += piece;
        return true;
    };
    Walk(
        text,
        [&](const Tag& tag, std::string_view) {
            switch (tag.Type) {
            case Tag::Kind::ColorOpen: colors.push_back(tag.Color); break;
            case Tag::Kind::ColorClose:
                // The base colour is never popped, so a surplus closing tag does nothing and
                // colors.back() stays valid.
                if (colors.size() > 1) colors.pop_back();
                break;
            case Tag::Kind::Sprite: runs.push_back({TextRun::Kind::Sprite, tag.Sprite, colors.back()}); break;
            default: break;
            }
            return true;
        },
        append);
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    Walk(
        text,
        [&](const Tag& tag, std::string_view) {
            if (tag.Type == Tag::Kind::Sprite) plain += "[" + tag.Sprite + "]";
            return true;
        },
        [&](std::string_view piece) {
            plain += piece;
            return true;
        });
    return plain;
}

// Counts by the same rule as VisiblePrefix, so this length passed there as count shows every
// character and sprite.
int VisibleLength(std::string_view text) {
    int count = 0;
    Walk(
        text,
        [&](const Tag& tag, std::string_view) {
            if (tag.Type == Tag::Kind::Sprite) ++count;
            return true;
        },
        [&](std::string_view) {
            ++count;
            return true;
        });
    return count;
}

std::string VisiblePrefix(std::string_view text, int count) {
    std::string prefix;
    int shown = 0;
    int openColors = 0;
    Walk(
        text,
        [&](const Tag& tag, std::string_view raw) {
            if (tag.Type == Tag::Kind::Sprite) {
                if (shown >= count) return false;
                ++shown;
            } else if (shown >= count && tag.Type != Tag::Kind::ColorClose) {
                return false;
            }
            if (tag.Type == Tag::Kind::ColorOpen) ++openColors;
            if (tag.Type == Tag::Kind::ColorClose) {
                // A closing tag with nothing open is left out of the prefix.
                if (openColors == 0) return true;
                --openColors;
            }
            prefix += raw;
            return true;
        },
        [&](std::string_view piece) {
            if (shown >= count) return false;
            ++shown;
            prefix += piece;
            return true;
        });
    // Closes what the cut left open: the same text with count 1 becomes "<color=red>a</color>". A
    // count of zero or less gives an empty string.
    for (; openColors > 0; --openColors) prefix += "</color>";
    return prefix;
}

} // namespace engine::ui
