#pragma once
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <bitset>
#include <span>
#include <vector>

namespace engine::input {

// The touch screen and the keyboard as the game sees them during one frame. Sources (the window,
// a script) report raw events at any time; BeginFrame, run once at the start of every frame,
// turns them into this frame's touches and key states. A finger or key changes phase at most
// once a frame: a press and release reported together show Began in one frame and Ended in the
// next, so no tap is lost between two frames. The rest waits for the following frames.
class Input {
public:
    // The new instance becomes the current one.
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The instance made last, while it lives, for static helpers; null when there is none.
    [[nodiscard]] static Input* Current();

    // Raw events; positions are screen pixels from the bottom left. A down for a finger that is
    // already down counts as a move; moves, ups and cancels of a finger that is not down are dropped.
    void ReportTouchDown(int fingerId, glm::vec2 position);
    void ReportTouchMove(int fingerId, glm::vec2 position);
    void ReportTouchUp(int fingerId, glm::vec2 position);
    void ReportTouchCancel(int fingerId);
    void ReportKeyDown(Key key);
    void ReportKeyUp(Key key);

    // Applies the reported events for the new frame (see the class comment). Touches that ended
    // or were cancelled in the last frame are gone; the others start as Stationary.
    void BeginFrame();
    // Drops every touch, held key and event not yet applied.
    void Clear();
    // Whether an event of that finger, or that key, waits for a later frame.
    [[nodiscard]] bool HasPendingTouch(int fingerId) const;
    [[nodiscard]] bool HasPendingKey(Key key) const;

    [[nodiscard]] int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Touches in the order they began. Throws std::out_of_range outside [0, TouchCount()).
    [[nodiscard]] const Touch& GetTouch(int index) const;
    [[nodiscard]] std::span<const Touch> GetTouches() const { return _touches; }

    // Pressed in this frame.
    [[nodiscard]] bool GetKeyDown(Key key) const { return _keysDown.test(Index(key)); }
    // Held in this frame (from the frame it was pressed up to the one before it was released).
    [[nodiscard]] bool GetKey(Key key) const { return _keysHeld.test(Index(key)); }
    // Released in this frame.
    [[nodiscard]] bool GetKeyUp(Key key) const { return _keysUp.test(Index(key)); }
    [[nodiscard]] bool AnyKeyDown() const { return _keysDown.any(); }

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } Kind;
        int FingerId = 0;
        Key KeyCode = Key::A;
        glm::vec2 Position{0.0F};
    };

    [[nodiscard]] static size_t Index(Key key);
    [[nodiscard]] Touch* FindTouch(int fingerId);
    // Applies one event; false when its finger or key has changed phase already this frame.
    bool Apply(const Event& event, std::vector<int>& changedFingers, std::bitset<KeyCount>& changedKeys);

    std::vector<Touch> _touches;
    std::vector<Event> _pending;
    std::bitset<KeyCount> _keysHeld;
    std::bitset<KeyCount> _keysDown;
    std::bitset<KeyCount> _keysUp;
};

} // namespace engine::input
