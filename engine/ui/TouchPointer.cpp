/*
 * Turns the phase of the frame's first touch into one event system call: press, release or cancel.
 * A frame without touches, or a first touch in another phase, sends nothing.
 */
#include "engine/ui/TouchPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void FeedTouchPointer(EventSystem& events, const input::Input& input) {
    if (input.TouchCount() == 0) return;
    const input::Touch& touch = input.GetTouch(0);
    switch (touch.Phase) {
    case input::TouchPhase::Began: events.PointerDown(touch.Position); break;
    case input::TouchPhase::Ended: events.PointerUp(touch.Position); break;
    case input::TouchPhase::Canceled: events.Cancel(); break;
    default: break;
    }
}

} // namespace engine::ui
