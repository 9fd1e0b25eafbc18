#pragma once
#include "frontend/PngFile.h"
#include "frontend/UiDrawer.h"
#include "frontend/WorldDrawer.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::input {
struct Touch;
}
namespace engine::scene {
class SceneManager;
}

namespace frontend {

class FontLibrary;
class Painter;
class SpriteLibrary;

struct DrawSettings {
    // Sprite pictures as "<name>.png", and the table of icons drawn with the glyph font.
    std::filesystem::path SpritesFolder;
    std::filesystem::path FontFile = TB_DEFAULT_FONT;
    std::filesystem::path GlyphFontFile = TB_GLYPH_FONT;
    glm::vec4 Background{0.09F, 0.10F, 0.14F, 1};
    // A ring under each finger, so a mouse player (or a screenshot of autoplay) sees the touches.
    bool ShowTouches = true;
};

// Draws whole frames into a picture of the screen's size with SDL's software renderer, the same
// way in the window and headless: the scene objects, the interface on top (canvases marked to draw
// over everything last), and the touches.
class FrameDrawer {
public:
    FrameDrawer(int width, int height, DrawSettings settings);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] WorldDrawer& World() { return _world; }

    // The touches are drawn over everything when the settings ask for them.
    void Draw(const engine::scene::SceneManager& scenes, std::span<const engine::input::Touch> touches = {});
    // The last frame drawn, rows from the top.
    [[nodiscard]] const SDL_Surface& GetSurface() const { return *_surface; }
    [[nodiscard]] PixelImage Capture() const;
    // False when the file can't be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    DrawSettings _settings;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<Painter> _painter;
    WorldDrawer _world;
    UiDrawer _ui;
};

} // namespace frontend
