#pragma once
#include "engine/scene/ScreenInfo.h"

namespace engine::app {

// The device screen as the game sees it; the window front end or the headless runner sets the size.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] bool IsFullScreen() const { return _fullScreen; }
    // Cameras and view fitters read the size through the scene's screen info.
    void SetResolution(int width, int height, bool fullScreen) {
        _width = width;
        _height = height;
        _fullScreen = fullScreen;
        scene::ScreenInfo::SetCurrent(scene::ScreenInfo::FullScreen(width, height));
    }

    // Frames per second the frame loop aims at; -1 lets the platform decide.
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    [[nodiscard]] int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    int _width = 720;
    int _height = 1280;
    bool _fullScreen = true;
    int _targetFrameRate = -1;
    int _sleepTimeout = SystemSetting;
};

} // namespace engine::app
