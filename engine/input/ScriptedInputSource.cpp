/*
 * Turns calls into touch and key reports on an Input. One flag and one position hold the finger's
 * state, so touch calls must run in the order down, any moves, then up or cancel. A touch call out
 * of that order throws before it changes state or reports anything. Key calls are passed straight
 * on with no such check.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

namespace engine::input {

ScriptedInputSource::ScriptedInputSource(Input& input, int fingerId) : _input(input), _fingerId(fingerId) {}

void ScriptedInputSource::RequireDown(const char* action) const {
    if (!_down) throw std::logic_error(std::string("Can't ") + action + ": finger " + std::to_string(_fingerId) + " is not down");
}

void ScriptedInputSource::Down(glm::vec2 position) {
    if (_down) throw std::logic_error("Finger " + std::to_string(_fingerId) + " is down already");
    _down = true;
    _position = position;
    _input.ReportTouchDown(_fingerId, position);
}

void ScriptedInputSource::Move(glm::vec2 position) {
    RequireDown("move");
    _position = position;
    _input.ReportTouchMove(_fingerId, position);
}

void ScriptedInputSource::Up(glm::vec2 position) {
    RequireDown("lift");
    // Cleared before the report, so the finger already reads as up while the input handles it.
    _down = false;
    _position = position;
    _input.ReportTouchUp(_fingerId, position);
}

void ScriptedInputSource::Up() { Up(_position); }

void ScriptedInputSource::Cancel() {
    RequireDown("cancel");
    _down = false;
    _input.ReportTouchCancel(_fingerId);
}

void ScriptedInputSource::PressKey(Key key) { _input.ReportKeyDown(key); }

void ScriptedInputSource::ReleaseKey(Key key) { _input.ReportKeyUp(key); }

} // namespace engine::input
