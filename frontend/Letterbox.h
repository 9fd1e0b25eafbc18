#pragma once
#include <glm/glm.hpp>

namespace frontend {

// A rectangle of output pixels, origin at the top left (as the window counts them).
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Fits the game's logical screen into a window of another size: scaled evenly, centred, with bars
// on the two sides that are left over. Maps window points back to the game's screen points.
class Letterbox {
public:
    Letterbox(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight);

    // Where the picture lands in the output.
    [[nodiscard]] PixelRect Viewport() const { return _viewport; }
    // Output pixels per logical pixel.
    [[nodiscard]] float Scale() const { return _scale; }
    // Whether the output point falls on the picture (not on a bar).
    [[nodiscard]] bool Contains(glm::vec2 outputPoint) const;
    // The game's screen point (pixels from the bottom left) under an output point (from the top
    // left), clamped to the screen so a drag onto a bar stays on its edge.
    [[nodiscard]] glm::vec2 ToScreen(glm::vec2 outputPoint) const;

private:
    int _logicalWidth;
    int _logicalHeight;
    float _scale = 1;
    PixelRect _viewport;
};

} // namespace frontend
