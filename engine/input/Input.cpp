/*
 * Queues raw touch and key events and replays them once a frame into the state the getters read.
 * The Report functions only append to _pending; BeginFrame clears what belonged to the last frame,
 * then passes each event in order to Apply, which consumes it or leaves it queued for a later
 * frame. Between two BeginFrame calls the touches and key states stay fixed unless Clear is
 * called.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::input {
namespace {

Input* current = nullptr;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

} // namespace

Input::Input() { current = this; }

Input::~Input() {
    // An older instance that dies after a newer one was made must leave the newer one current.
    if (current == this) current = nullptr;
}

Input* Input::Current() { return current; }

size_t Input::Index(Key key) {
    const auto index = static_cast<size_t>(key);
    if (index >= static_cast<size_t>(KeyCount)) throw std::out_of_range("Not a key: " + std::to_string(index));
    return index;
}

void Input::ReportTouchDown(int fingerId, glm::vec2 position) {
    _pending.push_back({Event::Kind::Down, fingerId, Key::A, position});
}

void Input::ReportTouchMove(int fingerId, glm::vec2 position) {
    _pending.push_back({Event::Kind::Move, fingerId, Key::A, position});
}

void Input::ReportTouchUp(int fingerId, glm::vec2 position) {
    _pending.push_back({Event::Kind::Up, fingerId, Key::A, position});
}

void Input::ReportTouchCancel(int fingerId) { _pending.push_back({Event::Kind::Cancel, fingerId, Key::A, {}}); }

void Input::ReportKeyDown(Key key) { _pending.push_back({Event::Kind::KeyDown, 0, key, {}}); }

void Input::ReportKeyUp(Key key) { _pending.push_back({Event::Kind::KeyUp, 0, key, {}}); }

Touch* Input::FindTouch(int fingerId) {
    const auto it = std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) { return t.FingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Has to come before the replay: a finger still listed as ended would make its next Down count
    // as a move instead of a new touch.
    std::erase_if(_touches, [](const Touch& t) { return IsOver(t.Phase); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = glm::vec2(0.0F);
    }
    _keysDown.reset();
    _keysUp.reset();

    std::vector<Event> later;
    std::vector<int> changedFingers;
    std::bitset<KeyCount> changedKeys;
    for (const Event& event : _pending) {
        // Down, Up, Down of one finger queued together take three frames: Began, then Ended, then
        // Began again, with the leftover events kept in order.
        if (!Apply(event, changedFingers, changedKeys)) later.push_back(event);
    }
    _pending = std::move(later);
}

bool Input::Apply(const Event& event, std::vector<int>& changedFingers, std::bitset<KeyCount>& changedKeys) {
    if (event.Kind == Event::Kind::KeyDown || event.Kind == Event::Kind::KeyUp) {
        const size_t key = Index(event.KeyCode);
        // Tested before the repeat check: for press, release, press in one batch, the second press
        // would otherwise look like a repeat of the held state and be dropped, leaving the key
        // released.
        if (changedKeys.test(key)) return false;
        const bool down = event.Kind == Event::Kind::KeyDown;
        // A repeat of the state the key is in already changes nothing.
        if (_keysHeld.test(key) == down) return true;
        changedKeys.set(key);
        _keysHeld.set(key, down);
        (down ? _keysDown : _keysUp).set(key);
        return true;
    }

    if (std::find(changedFingers.begin(), changedFingers.end(), event.FingerId) != changedFingers.end()) return false;
    Touch* touch = FindTouch(event.FingerId);
    if (event.Kind == Event::Kind::Down && touch == nullptr) {
        _touches.push_back({event.FingerId, TouchPhase::Began, event.Position, glm::vec2(0.0F), event.Position});
        changedFingers.push_back(event.FingerId);
        return true;
    }
    // True drops the event; false would keep it queued.
    if (touch == nullptr) return true;

    // A cancel carries no position, so the touch keeps its last one.
    if (event.Kind != Event::Kind::Cancel) {
        // Moves do not close the finger for this frame, so they add up: from x 10, moves to 15 and
        // then 12 give 5 - 3 = 2.
        touch->DeltaPosition += event.Position - touch->Position;
        touch->Position = event.Position;
    }
    switch (event.Kind) {
    case Event::Kind::Down:
    case Event::Kind::Move:
        // Judged by the net movement: a finger back where it was this frame has not moved.
        touch->Phase = touch->DeltaPosition != glm::vec2(0.0F) ? TouchPhase::Moved : TouchPhase::Stationary;
        break;
    case Event::Kind::Up:
        touch->Phase = TouchPhase::Ended;
        changedFingers.push_back(event.FingerId);
        break;
    case Event::Kind::Cancel:
        touch->Phase = TouchPhase::Canceled;
        changedFingers.push_back(event.FingerId);
        break;
    default: break;
    }
    return true;
}

void Input::Clear() {
    _touches.clear();
    _pending.clear();
    _keysHeld.reset();
    _keysDown.reset();
    _keysUp.reset();
}

bool Input::HasPendingTouch(int fingerId) const {
    return std::any_of(_pending.begin(), _pending.end(), [fingerId](const Event& event) {
        // Key events carry finger 0, so without the kind tests a waiting key would pass for a
        // touch of that finger.
        return event.Kind != Event::Kind::KeyDown && event.Kind != Event::Kind::KeyUp && event.FingerId == fingerId;
    });
}

bool Input::HasPendingKey(Key key) const {
    return std::any_of(_pending.begin(), _pending.end(), [key](const Event& event) {
        return (event.Kind == Event::Kind::KeyDown || event.Kind == Event::Kind::KeyUp) && event.KeyCode == key;
    });
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Touch " + std::to_string(index) + " asked with " + std::to_string(TouchCount()) +
                                " touches down");
    }
    // The reference holds until the next BeginFrame or Clear, which may move or remove touches.
    return _touches[static_cast<size_t>(index)];
}

} // namespace engine::input
