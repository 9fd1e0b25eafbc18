#include "frontend/SpriteLibrary.h"

#include "frontend/PngFile.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace frontend {

SpriteLibrary::SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder)
    : _renderer(&renderer), _folder(std::move(folder)) {}

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, sprite] : _sprites) {
        if (sprite.Texture != nullptr) SDL_DestroyTexture(sprite.Texture);
    }
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto it = _sprites.find(name); it != _sprites.end()) return it->second.Texture ? &it->second : nullptr;

    Sprite sprite;
    const auto file = _folder / (std::string(name) + ".png");
    if (const auto image = ReadPng(file)) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(image->Rgba.data()), image->Width, image->Height, 32, image->Width * 4,
            SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr) {
            sprite.Texture = SDL_CreateTextureFromSurface(_renderer, surface);
            SDL_FreeSurface(surface);
        }
        if (sprite.Texture != nullptr) {
            SDL_SetTextureBlendMode(sprite.Texture, SDL_BLENDMODE_BLEND);
            sprite.Width = image->Width;
            sprite.Height = image->Height;
        }
    }
    if (sprite.Texture == nullptr) {
        engine::core::Log::Warning("Sprite \"" + std::string(name) + "\" has no picture at " + file.string() +
                                   "; drawn as a flat shape");
    }
    const auto [it, added] = _sprites.emplace(std::string(name), sprite);
    return it->second.Texture ? &it->second : nullptr;
}

} // namespace frontend
