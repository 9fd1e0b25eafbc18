/*
 * Routes SDL events to the game's input or to the application, passing pointer positions through
 * the letterbox. Presses are remembered, for the mouse as a flag and for fingers as a map, so
 * moves and releases are reported only for presses that began inside the picture. Pause, resume
 * and focus notices are sent only when the application's own state differs, because several SDL
 * events can tell of the same change.
 */
#include "frontend/EventTranslator.h"

#include "frontend/KeyMap.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace frontend {

using engine::app::AppNotice;

EventTranslator::EventTranslator(engine::app::Application& application, engine::input::Input& input, Letterbox letterbox)
    : _application(&application), _input(&input), _letterbox(letterbox) {}

// Needed before the first finger event: while the size is still 0 by 0, every finger position
// works out as the point 0, 0.
void EventTranslator::SetWindowSize(int width, int height) {
    _windowWidth = width;
    _windowHeight = height;
}

void EventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _application->RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_APP_WILLENTERBACKGROUND:
        // Minimising the window may already have paused the application; asking it first avoids a
        // second notice.
        if (!_application->IsInBackground()) _application->SendNotice(AppNotice::Paused);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        if (_application->IsInBackground()) _application->SendNotice(AppNotice::Resumed);
        break;
    case SDL_MOUSEBUTTONDOWN: {
        // Touch screens also send copies as mouse events; the finger events carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const glm::vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        // A press outside the picture leaves the flag unset, so its moves and its release are
        // ignored as well.
        if (!_letterbox.Contains(at)) break;
        _mouseDown = true;
        _input->ReportTouchDown(MouseFinger, _letterbox.ToScreen(at));
        break;
    }
    case SDL_MOUSEMOTION:
        // There is no test for the picture's bounds here: a drag that began inside is still
        // followed when it leaves.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
        _input->ReportTouchMove(MouseFinger,
                                _letterbox.ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
        _mouseDown = false;
        _input->ReportTouchUp(MouseFinger,
                              _letterbox.ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
        // SDL sends further key-down events while a key is held; only the first one is a press.
        if (event.key.repeat != 0) break;
        if (const auto key = KeyFromSdl(event.key.keysym.sym)) _input->ReportKeyDown(*key);
        break;
    case SDL_KEYUP:
        if (const auto key = KeyFromSdl(event.key.keysym.sym)) _input->ReportKeyUp(*key);
        break;
    default: break;
    }
}

void EventTranslator::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!_application->HasFocus()) _application->SendNotice(AppNotice::FocusGained);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (_application->HasFocus()) _application->SendNotice(AppNotice::FocusLost);
        // A press the window will never see the end of is taken away.
        if (_mouseDown) _input->ReportTouchCancel(MouseFinger);
        // With the flag cleared, a button release that still arrives after the cancel is not
        // reported as a second end of the same touch.
        _mouseDown = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        _minimised = true;
        if (!_application->IsInBackground()) _application->SendNotice(AppNotice::Paused);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // The flag limits this to a return from being minimised. Without it, merely showing or
        // maximising the window could resume an application paused for another reason.
        if (_minimised && _application->IsInBackground()) _application->SendNotice(AppNotice::Resumed);
        _minimised = false;
        break;
    case SDL_WINDOWEVENT_CLOSE: _application->RequestQuit(); break;
    default: break;
    }
}

void EventTranslator::HandleFinger(const SDL_Event& event) {
    const auto& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window: 0.5 and 0.25 in an 800 by 600 window
    // become 400 and 150.
    const glm::vec2 at{finger.x * static_cast<float>(_windowWidth), finger.y * static_cast<float>(_windowHeight)};
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down of a known finger is dropped, since a new id would leave the old one
        // without a release.
        if (!_letterbox.Contains(at) || _fingers.contains(finger.fingerId)) return;
        // Takes the lowest id not in use, starting above the mouse's. With 1 and 3 held, the next
        // finger gets 2.
        int id = MouseFinger + 1;
        while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
        _fingers[finger.fingerId] = id;
        _input->ReportTouchDown(id, _letterbox.ToScreen(at));
        return;
    }
    const auto it = _fingers.find(finger.fingerId);
    // A finger that went down outside the picture was not recorded, so the rest of its events end
    // here.
    if (it == _fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        _input->ReportTouchMove(it->second, _letterbox.ToScreen(at));
    } else {
        _input->ReportTouchUp(it->second, _letterbox.ToScreen(at));
        // Erased only after the report, which still reads the id through the iterator; from then
        // on the id is free for another finger.
        _fingers.erase(it);
    }
}

} // namespace frontend
