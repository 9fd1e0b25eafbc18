#pragma once
#include "engine/input/Key.h"

#include <glm/vec2.hpp>

namespace engine::input {

class Input;

// One scripted finger (and the keyboard) for tests, autoplay and the script runner. Each call
// reports an event to the input, which shows it from its next frame on: Down shows Began, the
// frames after it Stationary or Moved, Up shows Ended, and the frame after that no touch.
class ScriptedInputSource {
public:
    // The input must outlive the source. The first touch of a script is finger 0.
    explicit ScriptedInputSource(Input& input, int fingerId = 0);

    // Throws std::logic_error when the finger is down already.
    void Down(glm::vec2 position);
    // Throws std::logic_error when the finger is not down.
    void Move(glm::vec2 position);
    // Throws std::logic_error when the finger is not down.
    void Up(glm::vec2 position);
    // Lifts the finger where it is. Throws std::logic_error when it is not down.
    void Up();
    // The platform takes the touch away. Throws std::logic_error when the finger is not down.
    void Cancel();

    void PressKey(Key key);
    void ReleaseKey(Key key);

    [[nodiscard]] bool IsDown() const { return _down; }
    [[nodiscard]] int FingerId() const { return _fingerId; }
    // Where the finger was put or moved last.
    [[nodiscard]] glm::vec2 Position() const { return _position; }

private:
    void RequireDown(const char* action) const;

    Input& _input;
    int _fingerId;
    bool _down = false;
    glm::vec2 _position{0.0F};
};

} // namespace engine::input
