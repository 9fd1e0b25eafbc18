/*
 * Drives an Input through ScriptedInputSource, which stands for one finger and remembers whether
 * it is down and where it was last. Steps go to the Input as ordinary reports, so they show only
 * after BeginFrame. Steps that do not fit the finger's state throw and report nothing.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::input::Input;
using engine::input::Key;
using engine::input::ScriptedInputSource;
using engine::input::TouchPhase;

TEST(ScriptedInputSource, DrivesOneFingerThroughItsPhases) {
    Input input;
    ScriptedInputSource finger(input, 2);
    finger.Down({50, 60});
    // The source's own state changes at once, before any frame has started.
    EXPECT_TRUE(finger.IsDown());
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).FingerId, 2);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);

    finger.Move({70, 60});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);

    // Up without a point lifts where the finger was moved last.
    finger.Up();
    EXPECT_FALSE(finger.IsDown());
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(70, 60));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(ScriptedInputSource, RefusesStepsOutOfTurn) {
    Input input;
    ScriptedInputSource finger(input);
    // Every step except Down needs a finger that is down, so all four are refused here.
    EXPECT_THROW(finger.Move({1, 1}), std::logic_error);
    EXPECT_THROW(finger.Up({1, 1}), std::logic_error);
    EXPECT_THROW(finger.Up(), std::logic_error);
    EXPECT_THROW(finger.Cancel(), std::logic_error);
    finger.Down({1, 1});
    EXPECT_THROW(finger.Down({2, 2}), std::logic_error);
    // Accepted, because the refused second press left the finger down.
    finger.Cancel();
    input.BeginFrame();
    // Only the press and the cancel reached the input.
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Canceled);
}

TEST(ScriptedInputSource, TwoFingersAreTwoTouches) {
    Input input;
    ScriptedInputSource first(input, 0);
    ScriptedInputSource second(input, 1);
    // Both presses land in the same frame: the rule of one change a frame holds per finger, not
    // for the whole input.
    first.Down({1, 1});
    second.Down({2, 2});
    // Keys can be sent through either source and need no finger state.
    second.PressKey(Key::Space);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).Position, glm::vec2(2, 2));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    second.ReleaseKey(Key::Space);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
}

} // namespace
