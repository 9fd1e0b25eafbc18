#pragma once
#include "frontend/SpriteGlyphs.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// A sprite's picture as the renderer holds it.
struct Sprite {
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
    // An icon from the glyph font: a square picture drawn as large as fits in its rectangle
    // without stretching, and one world unit across in the scene.
    bool IsGlyph = false;
};

// Sprites by name, made on first use: "<folder>/<name>.png" when there is one, else the icon the
// folder's glyph table names, drawn with the glyph font. A name with neither (or a glyph the font
// can't draw) logs one warning naming it and is then drawn as a stand-in by the caller; names the
// table lists as shapes are drawn so quietly.
class SpriteLibrary {
public:
    // The glyph font's only bitmap size.
    static constexpr int GlyphFontSize = 109;

    // The renderer must outlive the library. Throws DataError for a bad glyph table.
    SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder, std::filesystem::path glyphFont);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Null when there is no picture for the name (an empty name: null, no warning).
    [[nodiscard]] const Sprite* Find(std::string_view name);
    [[nodiscard]] const SpriteGlyphs& Glyphs() const { return _glyphs; }

private:
    [[nodiscard]] Sprite FromPng(const std::filesystem::path& file);
    [[nodiscard]] Sprite FromGlyph(std::string_view name, char32_t codePoint);
    [[nodiscard]] Sprite FromSurface(SDL_Surface& surface);
    // Opened on the first glyph; null (after one warning) when the font can't be opened.
    [[nodiscard]] TTF_Font* GlyphFont();

    SDL_Renderer* _renderer;
    std::filesystem::path _folder;
    std::filesystem::path _glyphFontFile;
    SpriteGlyphs _glyphs;
    TTF_Font* _glyphFont = nullptr;
    bool _glyphFontTried = false;
    bool _ttfStarted = false;
    // A missing sprite is kept with a null texture, so it warns once.
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace frontend
