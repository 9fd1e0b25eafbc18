/*
 * Finds a sprite's picture by name, trying the PNG first and the glyph font second, and caches the
 * outcome either way. Both routes end in FromSurface, which makes the texture the cache then owns.
 * The font library and the font are started only when a glyph is first needed. The destructor must
 * run while the renderer still exists.
 */
#include "frontend/SpriteLibrary.h"

#include "frontend/PngFile.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace frontend {

// The glyph table is loaded through _folder, which is declared before it and so is already set.
SpriteLibrary::SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder, std::filesystem::path glyphFont)
    : _renderer(&renderer), _folder(std::move(folder)), _glyphFontFile(std::move(glyphFont)),
      _glyphs(SpriteGlyphs::Load(_folder / SpriteGlyphs::FileName)) {}

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, sprite] : _sprites) {
        if (sprite.Texture != nullptr) SDL_DestroyTexture(sprite.Texture);
    }
    // The font must be closed before the library that opened it shuts down, and TTF_Quit only
    // answers a TTF_Init that succeeded.
    if (_glyphFont != nullptr) TTF_CloseFont(_glyphFont);
    if (_ttfStarted) TTF_Quit();
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // A hit with a null texture is a name that failed before: no second try at the disk and no
    // second warning.
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second.Texture ? &it->second : nullptr;

    const auto file = _folder / (std::string(name) + ".png");
    Sprite sprite = FromPng(file);
    if (sprite.Texture == nullptr) {
        if (const char32_t* codePoint = _glyphs.Find(name)) {
            sprite = FromGlyph(name, *codePoint);
        } else if (!_glyphs.IsShape(name)) {
            engine::core::Log::Warning("Sprite \"" + std::string(name) + "\" has no picture at " + file.string() +
                                       " nor a glyph in " + (_folder / SpriteGlyphs::FileName).string() +
                                       "; drawn as a flat shape");
        }
    }
    // Map entries don't move, so pointers handed out earlier stay valid as more sprites are added.
    const auto [it, added] = _sprites.emplace(std::string(name), sprite);
    return it->second.Texture ? &it->second : nullptr;
}

Sprite SpriteLibrary::FromPng(const std::filesystem::path& file) {
    const auto image = ReadPng(file);
    if (!image) return {};
    // The surface borrows the image's pixels, so the image has to outlive it; the texture gets its
    // own copy. Each row is width * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->Rgba.data()),
                                                              image->Width, image->Height, 32, image->Width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return {};
    const Sprite sprite = FromSurface(*surface);
    SDL_FreeSurface(surface);
    return sprite;
}

Sprite SpriteLibrary::FromGlyph(std::string_view name, char32_t codePoint) {
    TTF_Font* font = GlyphFont();
    if (font == nullptr) return {};
    // Asking first makes a code point the font lacks end in the warning. White lets a later tint
    // show as its own colour.
    SDL_Surface* glyph = TTF_GlyphIsProvided32(font, codePoint) != 0
                             ? TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255})
                             : nullptr;
    if (glyph == nullptr) {
        engine::core::Log::Warning("Sprite \"" + std::string(name) + "\": the glyph font " + _glyphFontFile.string() +
                                   " can't draw its glyph; drawn as a flat shape");
        return {};
    }
    // The glyph (wider than tall) centred on a square, so square icon rectangles don't stretch it.
    const int side = std::max(glyph->w, glyph->h);
    Sprite sprite;
    if (SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 0, 0, 0, 0));
        // Without blending, the glyph's pixels are copied with their alpha. Blending onto the
        // transparent square would darken the soft edges.
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
        // A glyph of 136 by 128 gets a side of 136 and sits 0 from the left and 4 from the top.
        SDL_Rect at{(side - glyph->w) / 2, (side - glyph->h) / 2, glyph->w, glyph->h};
        SDL_BlitSurface(glyph, nullptr, square, &at);
        sprite = FromSurface(*square);
        sprite.IsGlyph = sprite.Texture != nullptr;
        SDL_FreeSurface(square);
    }
    SDL_FreeSurface(glyph);
    return sprite;
}

Sprite SpriteLibrary::FromSurface(SDL_Surface& surface) {
    Sprite sprite;
    sprite.Texture = SDL_CreateTextureFromSurface(_renderer, &surface);
    if (sprite.Texture == nullptr) return {};
    SDL_SetTextureBlendMode(sprite.Texture, SDL_BLENDMODE_BLEND);
    sprite.Width = surface.w;
    sprite.Height = surface.h;
    return sprite;
}

TTF_Font* SpriteLibrary::GlyphFont() {
    // The flag is set whether or not the font opens, so a failure is neither retried nor logged
    // again.
    if (_glyphFontTried) return _glyphFont;
    _glyphFontTried = true;
    _ttfStarted = TTF_Init() == 0;
    if (_ttfStarted) _glyphFont = TTF_OpenFont(_glyphFontFile.c_str(), GlyphFontSize);
    if (_glyphFont == nullptr) {
        engine::core::Log::Warning("Glyph font \"" + _glyphFontFile.string() + "\" can't be opened (" + TTF_GetError() +
                                   "); icons are drawn as flat shapes");
    }
    return _glyphFont;
}

} // namespace frontend
