/*
 * Draws frames without a window, through an SDL software renderer into a 32-bit surface in memory.
 * The sprite library, font library and painter share that renderer, so they are made after it and
 * released before it. Draw layers background, world, interface and touch marks, each over the
 * last; Capture and SavePng then read the surface, so they show the latest frame drawn.
 */
#include "frontend/FrameDrawer.h"

#include "frontend/FontLibrary.h"
#include "frontend/Painter.h"
#include "frontend/SpriteLibrary.h"

#include "engine/input/Touch.h"
#include "engine/scene/SceneManager.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace frontend {

FrameDrawer::FrameDrawer(int width, int height, DrawSettings settings)
    : _width(width), _height(height), _settings(std::move(settings)) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface == nullptr) throw std::runtime_error(std::string("No frame picture: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        // The destructor does not run for an object whose constructor throws, so the surface is
        // freed here by hand.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("No software renderer: ") + SDL_GetError());
    }
    try {
        _sprites = std::make_unique<SpriteLibrary>(*_renderer, _settings.SpritesFolder, _settings.GlyphFontFile);
    } catch (...) {
        // A bad glyph table stops the game; the frame picture goes with it.
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
        throw;
    }
    _fonts = std::make_unique<FontLibrary>(*_renderer, _settings.FontFile);
    _painter = std::make_unique<Painter>(*_renderer, width, height, *_sprites, *_fonts, _surface);
}

FrameDrawer::~FrameDrawer() {
    // Textures go before their renderer.
    _painter.reset();
    _fonts.reset();
    _sprites.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void FrameDrawer::Draw(const engine::scene::SceneManager& scenes, std::span<const engine::input::Touch> touches) {
    _painter->Clear(_settings.Background);
    _world.Draw(scenes, *_painter);
    _ui.Draw(scenes, *_painter);
    if (_settings.ShowTouches) {
        // The mark scales with the longer side: a 1920 by 1080 frame gives an outer radius of 38.4
        // and an inner one of about 13.4.
        const float radius = static_cast<float>(std::max(_width, _height)) / 50.0F;
        for (const auto& touch : touches) {
            _painter->FillCircle(touch.Position, radius, {1, 1, 1, 0.45F});
            _painter->FillCircle(touch.Position, radius * 0.35F, {1, 0.35F, 0.2F, 0.9F});
        }
    }
    // Comes after all text is drawn. Images asked for in this frame carry its stamp, so they are
    // not among those freed.
    _fonts->EndFrame();
    // SDL may hold drawing commands back in a batch; flushing writes them to the surface, which
    // Capture reads directly without going through the renderer.
    SDL_RenderFlush(_renderer);
}

PixelImage FrameDrawer::Capture() const {
    PixelImage image;
    image.Width = _width;
    image.Height = _height;
    // Four bytes per pixel, widened to size_t before multiplying so that a large frame does not
    // overflow int.
    image.Rgba.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    // The surface's rows may be padded, so its own pitch is passed. The target rows are packed,
    // 7680 bytes for a width of 1920, with bytes in the order red, green, blue, alpha on any
    // platform.
    SDL_ConvertPixels(_width, _height, _surface->format->format, _surface->pixels, _surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Rgba.data(), _width * 4);
    return image;
}

bool FrameDrawer::SavePng(const std::filesystem::path& file) const { return WritePng(file, Capture()); }

} // namespace frontend
