#pragma once
#include "Common/Utils/Rect.h"

#include <glm/vec2.hpp>

#include <string>

namespace Common::Utils {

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
