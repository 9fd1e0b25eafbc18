#pragma once

namespace engine::scene {

// The screen the cameras draw on: size in pixels and the safe area (the part no notch or rounded
// corner covers), origin at the bottom left. The application sets the current one; headless runs
// keep the default phone portrait screen.
struct ScreenInfo {
    struct Rect {
        float X = 0;
        float Y = 0;
        float Width = 0;
        float Height = 0;
    };

    int Width = 720;
    int Height = 1280;
    Rect SafeArea{0, 0, 720, 1280};

    // A screen whose safe area is all of it.
    [[nodiscard]] static ScreenInfo FullScreen(int width, int height) {
        return {width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)}};
    }

    [[nodiscard]] static const ScreenInfo& Current();
    static void SetCurrent(const ScreenInfo& info);
};

} // namespace engine::scene
