/*
 * Draws shapes, pictures and text given in screen points from the bottom left, turning each y into
 * height - y for SDL. Most drawing goes through the renderer, but plain rectangles are written
 * straight into the target surface when its format allows. SDL's clip does not reach those direct
 * writes, so _clips is kept as the shared truth: ApplyClip copies its top to SDL, and FillOnTarget
 * and IsVisible read it themselves. Clear starts a frame with no clips, and each PushClip needs
 * its PopClip.
 */
#include "frontend/Painter.h"

#include "frontend/FontLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace frontend {
namespace {

// Clamped before scaling, so 1.2 gives 255 rather than wrapping round; 0.5 gives 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); }

SDL_Color ToSdl(const glm::vec4& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Rectangles that don't overlap give a size of zero, never a negative one.
engine::ui::Rect Intersect(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const glm::vec2 min = glm::max(a.Min, b.Min);
    const glm::vec2 max = glm::min(a.Max(), b.Max());
    return {min, glm::max(max - min, glm::vec2(0))};
}

} // namespace

// The target is kept only as ARGB8888, the layout FillOnTarget packs by hand; otherwise _target is
// null and rectangles go through the renderer. It has to be the surface the renderer draws into,
// at least width by height.
Painter::Painter(SDL_Renderer& renderer, int width, int height, SpriteLibrary& sprites, FontLibrary& fonts,
                 SDL_Surface* target)
    : _renderer(&renderer), _width(width), _height(height), _sprites(&sprites), _fonts(&fonts),
      _target(target != nullptr && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Drops clips left from the last frame, in the stack and in SDL alike. The colour's alpha is
// ignored, so the picture starts opaque.
void Painter::Clear(const glm::vec4& color) {
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
}

void Painter::FillRect(const engine::ui::Rect& rect, const glm::vec4& color) {
    if (color.a <= 0 || !IsVisible(rect)) return;
    if (_target != nullptr) {
        FillOnTarget(rect, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // SDL wants the top edge: on a height of 2000, a rectangle from y 100 to 150 starts at 1850.
    const SDL_FRect r{rect.Min.x, static_cast<float>(_height) - rect.Max().y, rect.Size.x, rect.Size.y};
    SDL_RenderFillRectF(_renderer, &r);
}

void Painter::FillOnTarget(const engine::ui::Rect& rect, const glm::vec4& color) {
    // What the renderer has queued goes first, so the order of drawing holds.
    SDL_RenderFlush(_renderer);
    const engine::ui::Rect screen{{0, 0}, {static_cast<float>(_width), static_cast<float>(_height)}};
    // Nothing else keeps the writes below inside the surface's memory. The screen is always part
    // of the cut, because PushClip doesn't limit the first clip to it.
    const engine::ui::Rect area = Intersect(Intersect(rect, screen), _clips.empty() ? screen : _clips.back());
    // Pixel centres inside the rectangle, rows counted from the top.
    const int x0 = static_cast<int>(std::lround(area.Min.x));
    // Edges are rounded, not sizes, so neighbours meet: 0 to 10.4 and 10.4 to 20 both use column
    // 10 as their border, with no gap and no column blended twice.
    const int x1 = static_cast<int>(std::lround(area.Max().x));
    const int y0 = static_cast<int>(std::lround(static_cast<float>(_height) - area.Max().y));
    const int y1 = static_cast<int>(std::lround(static_cast<float>(_height) - area.Min.y));
    // Also stops a rectangle that spans an empty clip, which IsVisible lets through.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Color c = ToSdl(color);
    auto* pixels = static_cast<std::uint8_t*>(_target->pixels);
    if (c.a == 255) {
        const std::uint32_t value = 0xFF000000U | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        for (int y = y0; y < y1; ++y) {
            // The pitch counts bytes and may be more than four a pixel times the width, so rows
            // are found through the byte pointer.
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * _target->pitch);
            std::fill(row + x0, row + x1, value);
        }
        return;
    }
    // Source-over blending, with the colour's share multiplied out once before the loop. At alpha
    // 128, red 255 over 100 gives (100 * 127 + 255 * 128) / 255 = 177. The two weights add up to
    // 255, so no channel can spill into the next.
    const std::uint32_t a = c.a;
    const std::uint32_t keep = 255 - a;
    const std::uint32_t r = c.r * a;
    const std::uint32_t g = c.g * a;
    const std::uint32_t b = c.b * a;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * _target->pitch);
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t d = row[x];
            const std::uint32_t dr = (((d >> 16) & 0xFF) * keep + r) / 255;
            const std::uint32_t dg = (((d >> 8) & 0xFF) * keep + g) / 255;
            const std::uint32_t db = ((d & 0xFF) * keep + b) / 255;
            // Over an opaque pixel this is keep + a = 255, so the picture stays opaque.
            const std::uint32_t da = (((d >> 24) & 0xFF) * keep) / 255 + a;
            row[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
}

// The frame lies outside the rectangle: 10 to 20 with width 2 covers 8 to 22. The side bars leave
// the corners to the other two, since a translucent colour drawn twice would show there.
void Painter::DrawOutline(const engine::ui::Rect& rect, const glm::vec4& color, float width) {
    const float w = std::max(width, 1.0F);
    const glm::vec2 min = rect.Min - w;
    const glm::vec2 size = rect.Size + 2 * w;
    FillRect({min, {size.x, w}}, color);
    FillRect({{min.x, rect.Max().y}, {size.x, w}}, color);
    FillRect({{min.x, rect.Min.y}, {w, rect.Size.y}}, color);
    FillRect({{rect.Max().x, rect.Min.y}, {w, rect.Size.y}}, color);
}

void Painter::FillQuad(const Quad& quad, const glm::vec4& color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        vertices[i] = {{quad[i].x, static_cast<float>(_height) - quad[i].y}, c, {0, 0}};
    }
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run round
    // the quad in order.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, indices, 6);
}

void Painter::FillCircle(glm::vec2 centre, float radius, const glm::vec4& color) {
    if (color.a <= 0 || radius <= 0) return;
    constexpr int Segments = 24;
    const SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[Segments + 1];
    int indices[Segments * 3];
    vertices[0] = {{centre.x, static_cast<float>(_height) - centre.y}, c, {0, 0}};
    for (int i = 0; i < Segments; ++i) {
        const float angle = 6.2831853F * static_cast<float>(i) / Segments;
        vertices[i + 1] = {{centre.x + radius * std::cos(angle), static_cast<float>(_height) - centre.y - radius * std::sin(angle)},
                           c, {0, 0}};
        indices[i * 3] = 0;
        indices[i * 3 + 1] = i + 1;
        // Wraps the fan: for i = 23 this is 24 % 24 + 1 = 1, the first rim point, which closes the
        // circle.
        indices[i * 3 + 2] = (i + 1) % Segments + 1;
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices, Segments + 1, indices, Segments * 3);
}

// uv holds the source's left, top, right and bottom as fractions, counted from the texture's top:
// 0.25 to 0.75 across 200 pixels takes 100 pixels from column 50.
void Painter::DrawTexture(SDL_Texture& texture, const engine::ui::Rect& dest, const glm::vec4& color,
                          const glm::vec4& uv) {
    if (color.a <= 0 || !IsVisible(dest)) return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(width))),
                          static_cast<int>(std::lround(uv.y * static_cast<float>(height))),
                          static_cast<int>(std::lround((uv.z - uv.x) * static_cast<float>(width))),
                          static_cast<int>(std::lround((uv.w - uv.y) * static_cast<float>(height)))};
    if (source.w <= 0 || source.h <= 0) return;
    const SDL_Color c = ToSdl(color);
    // SDL keeps these on the texture, so they are set for every draw; otherwise the last tint
    // would carry over.
    SDL_SetTextureColorMod(&texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(&texture, c.a);
    const SDL_FRect target{dest.Min.x, static_cast<float>(_height) - dest.Max().y, dest.Size.x, dest.Size.y};
    SDL_RenderCopyF(_renderer, &texture, &source, &target);
}

void Painter::DrawTextureQuad(SDL_Texture& texture, const Quad& quad, const glm::vec4& color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    // Fixes the corner order for callers: bottom left, bottom right, top right, top left, as v
    // grows downwards.
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) {
        vertices[i] = {{quad[i].x, static_cast<float>(_height) - quad[i].y}, c, uv[i]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, &texture, vertices, 4, indices, 6);
}

void Painter::DrawText(std::string_view text, int pixelSize, glm::vec2 bottomLeft, const glm::vec4& color) {
    const SDL_Color c = ToSdl(color);
    const TextImage image = _fonts->Get(text, pixelSize, (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    if (image.Width <= 0) return;
    const engine::ui::Rect box{bottomLeft, {static_cast<float>(image.Width), static_cast<float>(image.Height)}};
    if (image.Texture != nullptr) {
        // Get already received the red, green and blue, so only alpha is applied here; tinting
        // again would darken the letters.
        DrawTexture(*image.Texture, box, {1, 1, 1, color.a});
        return;
    }
    // No font: a hollow box a letter keeps the text's place and colour visible.
    const float step = static_cast<float>(pixelSize) * 0.6F;
    // At size 20 a step is 12, so a width of 36 gives three boxes. The half pixel lets the last
    // one through when rounding puts it just past the edge.
    for (float x = box.Min.x; x + step <= box.Max().x + 0.5F; x += step) {
        DrawOutline({{x + step * 0.2F, box.Min.y + box.Size.y * 0.2F}, {step * 0.6F, box.Size.y * 0.6F}}, color, 1);
    }
}

glm::vec2 Painter::MeasureText(std::string_view text, int pixelSize) {
    const TextImage image = _fonts->Get(text, pixelSize);
    return {static_cast<float>(image.Width), static_cast<float>(image.Height)};
}

// Each clip is cut by the one below it, so the top alone is the whole effective clip and a child
// can't draw outside its parent.
void Painter::PushClip(const engine::ui::Rect& rect) {
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
    ApplyClip();
}

void Painter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

// Strict comparisons: a rectangle that only touches the edge counts as hidden.
bool Painter::IsVisible(const engine::ui::Rect& rect) const {
    const engine::ui::Rect screen{{0, 0}, {static_cast<float>(_width), static_cast<float>(_height)}};
    const engine::ui::Rect bounds = _clips.empty() ? screen : _clips.back();
    return rect.Max().x > bounds.Min.x && rect.Min.x < bounds.Max().x && rect.Max().y > bounds.Min.y &&
           rect.Min.y < bounds.Max().y;
}

// Has to follow every change of the stack, or renderer drawing and direct fills would be cut
// differently.
void Painter::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const engine::ui::Rect& clip = _clips.back();
    const SDL_Rect r{static_cast<int>(std::floor(clip.Min.x)),
                     static_cast<int>(std::floor(static_cast<float>(_height) - clip.Max().y)),
                     static_cast<int>(std::ceil(clip.Size.x)), static_cast<int>(std::ceil(clip.Size.y))};
    // An empty clip would switch clipping off in SDL; a one-pixel clip off screen hides everything.
    if (r.w <= 0 || r.h <= 0) {
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(_renderer, &nothing);
        return;
    }
    SDL_RenderSetClipRect(_renderer, &r);
}

} // namespace frontend
