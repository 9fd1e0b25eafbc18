#pragma once

namespace Common::Utils {

// An axis-aligned rectangle: corner (X, Y) and size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool operator==(const Rect&) const = default;
};

} // namespace Common::Utils
