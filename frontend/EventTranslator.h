#pragma once
#include "frontend/Letterbox.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine::app {
class Application;
}
namespace engine::input {
class Input;
}

namespace frontend {

// Turns window events into what the game understands: the left mouse button is the first finger
// (id 0), touch-screen fingers take ids from 1 in the order they go down, keys become debug keys,
// and focus, minimise and close become the application's notices and quit request. Pointer
// positions go through the letterbox into the game's screen pixels.
class EventTranslator {
public:
    static constexpr int MouseFinger = 0;

    // Both must outlive the translator.
    EventTranslator(engine::app::Application& application, engine::input::Input& input, Letterbox letterbox);

    // Called when the window changes size (window coordinates, as mouse events count them).
    void SetLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
    [[nodiscard]] const Letterbox& GetLetterbox() const { return _letterbox; }
    // The window's size, for touch-screen fingers that come in fractions of it.
    void SetWindowSize(int width, int height);

    void Handle(const SDL_Event& event);

private:
    void HandleWindowEvent(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    engine::app::Application* _application;
    engine::input::Input* _input;
    Letterbox _letterbox;
    int _windowWidth = 0;
    int _windowHeight = 0;
    bool _mouseDown = false;
    bool _minimised = false;
    // Touch-screen finger ids to the game's finger ids.
    std::map<std::int64_t, int> _fingers;
};

} // namespace frontend
