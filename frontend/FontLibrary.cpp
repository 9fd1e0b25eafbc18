/*
 * Renders lines of text with SDL_ttf and caches the textures by size, colour and text. Get finds
 * or makes an image and stamps it with the current frame; EndFrame drops images whose stamp is too
 * old and advances the counter, so it belongs once at the end of each frame. Fonts open on first
 * use of a size and stay open until the library is destroyed.
 */
#include "frontend/FontLibrary.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace frontend {

FontLibrary::FontLibrary(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : _renderer(&renderer), _fontFile(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        engine::core::Log::Warning(std::string("The font renderer did not start: ") + TTF_GetError() +
                                   "; texts are drawn as boxes");
        return;
    }
    _fontOpened = FontAt(16) != nullptr;
    if (!_fontOpened) {
        engine::core::Log::Warning("Font \"" + _fontFile.string() + "\" can't be opened; texts are drawn as boxes");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, cached] : _images) {
        if (cached.Image.Texture != nullptr) SDL_DestroyTexture(cached.Image.Texture);
    }
    // Fonts have to be closed before TTF_Quit shuts the font library down.
    for (auto& [size, font] : _fonts) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    if (TTF_WasInit() > 0) TTF_Quit();
}

TTF_Font* FontLibrary::FontAt(int pixelSize) {
    if (const auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_WasInit() > 0 ? TTF_OpenFont(_fontFile.c_str(), pixelSize) : nullptr;
    // A failed open is stored as null too, so the file is not tried again for every text of that
    // size.
    _fonts.emplace(pixelSize, font);
    return font;
}

TextImage FontLibrary::Get(std::string_view text, int pixelSize, std::uint32_t rgb) {
    // Clamped before the key is built, so requests for 200 and 160 share one image.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    if (text.empty()) return {nullptr, 0, pixelSize};
    if (!_fontOpened) {
        // A box per character, roughly as wide as the font's average letter.
        const int characters = static_cast<int>(std::count_if(text.begin(), text.end(),
                                                              [](char c) { return (c & 0xC0) != 0x80; }));
        // UTF-8 continuation bytes were left out of the count, so an accented letter stored in two
        // bytes counts once. Five characters at size 20 measure 5 * 20 * 3 / 5 = 60 wide and 20
        // high.
        return {nullptr, characters * pixelSize * 3 / 5, pixelSize};
    }
    // Bits above the 24 colour bits are masked off, so they can't create a second entry for the
    // same picture.
    auto key = std::make_tuple(pixelSize, rgb & 0xFFFFFFU, std::string(text));
    if (const auto it = _images.find(key); it != _images.end()) {
        it->second.LastUsed = _frame;
        return it->second.Image;
    }
    TextImage image{nullptr, 0, pixelSize};
    if (TTF_Font* font = FontAt(pixelSize)) {
        const SDL_Color color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                              static_cast<Uint8>(rgb & 0xFF), 255};
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<2>(key).c_str(), color)) {
            image.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
            image.Width = surface->w;
            image.Height = surface->h;
            // The texture holds its own copy of the pixels, so the surface can go as soon as its
            // size is read.
            SDL_FreeSurface(surface);
            if (image.Texture != nullptr) SDL_SetTextureBlendMode(image.Texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is cached with its null texture as well and ages out like the others. The
    // cache owns the texture, so callers must not destroy it or keep it past the EndFrame that
    // drops it.
    _images.emplace(std::move(key), Cached{image, _frame});
    return image;
}

void FontLibrary::EndFrame() {
    for (auto it = _images.begin(); it != _images.end();) {
        // An image last used in frame 5 survives the end of frame 6, as 6 < 6 is false, and goes
        // at the end of frame 7.
        if (it->second.LastUsed + 1 < _frame) {
            if (it->second.Image.Texture != nullptr) SDL_DestroyTexture(it->second.Image.Texture);
            it = _images.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

} // namespace frontend
