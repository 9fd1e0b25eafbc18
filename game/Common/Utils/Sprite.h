#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace Common::Utils {

// An axis-aligned rectangle: corner (X, Y) and size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool operator==(const Rect&) const = default;
};

// A texture asset by name and its size in pixels.
struct Texture {
    std::string Name;
    int Width = 0;
    int Height = 0;
};

// A part of a texture shown as one picture: its rectangle in texture pixels and its pivot as a
// fraction of that rectangle. Named after its texture, which is what an image draws.
struct Sprite {
    std::string Name;
    Rect Area;
    glm::vec2 Pivot{0.5F, 0.5F};
};

} // namespace Common::Utils
