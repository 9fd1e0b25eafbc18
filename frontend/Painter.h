#pragma once
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <array>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace frontend {

class FontLibrary;
class SpriteLibrary;

// Four screen points of a quad: bottom left, bottom right, top right, top left (as the object
// sees them before rotation).
using Quad = std::array<glm::vec2, 4>;

// Drawing primitives on a renderer in the game's screen pixels (origin at the bottom left), with a
// stack of clip rectangles for scroll views. Colours are red, green, blue, alpha in 0..1.
class Painter {
public:
    // Every reference must outlive the painter. With the renderer's own 32-bit target picture,
    // rectangles are filled straight into it (much quicker than the software renderer's fills).
    Painter(SDL_Renderer& renderer, int width, int height, SpriteLibrary& sprites, FontLibrary& fonts,
            SDL_Surface* target = nullptr);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] SpriteLibrary& Sprites() { return *_sprites; }
    [[nodiscard]] FontLibrary& Fonts() { return *_fonts; }

    void Clear(const glm::vec4& color);
    void FillRect(const engine::ui::Rect& rect, const glm::vec4& color);
    void DrawOutline(const engine::ui::Rect& rect, const glm::vec4& color, float width);
    // Any quad (rotated objects); drawn as two triangles.
    void FillQuad(const Quad& quad, const glm::vec4& color);
    void FillCircle(glm::vec2 centre, float radius, const glm::vec4& color);
    // The part of the texture given in texture fractions (u0, v0 at its top left), stretched over
    // the rectangle and tinted.
    void DrawTexture(SDL_Texture& texture, const engine::ui::Rect& dest, const glm::vec4& color,
                     const glm::vec4& uv = {0, 0, 1, 1});
    void DrawTextureQuad(SDL_Texture& texture, const Quad& quad, const glm::vec4& color);
    // One line of text with its bottom left at the point; a missing font draws a box a letter.
    void DrawText(std::string_view text, int pixelSize, glm::vec2 bottomLeft, const glm::vec4& color);
    // The text's size in pixels as DrawText draws it.
    [[nodiscard]] glm::vec2 MeasureText(std::string_view text, int pixelSize);

    // Later drawing stays inside the rectangle and every one pushed before it.
    void PushClip(const engine::ui::Rect& rect);
    void PopClip();
    // Whether anything inside the rectangle can show under the current clip.
    [[nodiscard]] bool IsVisible(const engine::ui::Rect& rect) const;

private:
    void ApplyClip();
    void FillOnTarget(const engine::ui::Rect& rect, const glm::vec4& color);

    SDL_Renderer* _renderer;
    int _width;
    int _height;
    SpriteLibrary* _sprites;
    FontLibrary* _fonts;
    SDL_Surface* _target;
    std::vector<engine::ui::Rect> _clips;
};

} // namespace frontend
