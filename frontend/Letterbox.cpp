/*
 * Computes one even scale and a centred viewport once, then uses them to test window points and
 * map them back to the game's screen.
 */
#include "frontend/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace frontend {

// The smaller ratio wins, so the whole picture fits: 1000 by 2000 in 1600 by 1000 gives min(1.6,
// 0.5), a 500 by 1000 viewport at X 550.
Letterbox::Letterbox(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight)
    : _logicalWidth(std::max(logicalWidth, 1)), _logicalHeight(std::max(logicalHeight, 1)) {
    const float byWidth = static_cast<float>(std::max(outputWidth, 0)) / static_cast<float>(_logicalWidth);
    const float byHeight = static_cast<float>(std::max(outputHeight, 0)) / static_cast<float>(_logicalHeight);
    _scale = std::min(byWidth, byHeight);
    _viewport.Width = static_cast<int>(std::lround(static_cast<float>(_logicalWidth) * _scale));
    _viewport.Height = static_cast<int>(std::lround(static_cast<float>(_logicalHeight) * _scale));
    _viewport.X = (outputWidth - _viewport.Width) / 2;
    _viewport.Y = (outputHeight - _viewport.Height) / 2;
}

bool Letterbox::Contains(glm::vec2 outputPoint) const {
    return outputPoint.x >= static_cast<float>(_viewport.X) && outputPoint.y >= static_cast<float>(_viewport.Y) &&
           outputPoint.x < static_cast<float>(_viewport.X + _viewport.Width) &&
           outputPoint.y < static_cast<float>(_viewport.Y + _viewport.Height);
}

glm::vec2 Letterbox::ToScreen(glm::vec2 outputPoint) const {
    // An output without area has scale 0, and the divisions below need more than that.
    if (_scale <= 0) return {0, 0};
    const float x = (outputPoint.x - static_cast<float>(_viewport.X)) / _scale;
    const float yFromTop = (outputPoint.y - static_cast<float>(_viewport.Y)) / _scale;
    const auto width = static_cast<float>(_logicalWidth);
    const auto height = static_cast<float>(_logicalHeight);
    // Flips y to count from the bottom: in that example (800, 250) becomes (500, 1500).
    return {std::clamp(x, 0.0F, width), std::clamp(height - yFromTop, 0.0F, height)};
}

} // namespace frontend
