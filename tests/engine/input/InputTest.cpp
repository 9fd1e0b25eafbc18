/*
 * Checks how raw touch and key reports become the state that a frame shows. Reports only queue up;
 * BeginFrame applies them, and a finger or key goes through at most one press or release per
 * frame, with the rest waiting for later frames. That is why a press and a lift reported together
 * still appear as two separate frames. The larger tests are tables in which each row holds the
 * reports made before a BeginFrame and the state expected after it. The order of report,
 * BeginFrame and query matters throughout.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::input::Input;
using engine::input::Key;
using engine::input::TouchPhase;

// One raw event of finger 0: 'd'own, 'm'ove, 'u'p, 'c'ancel.
struct Event {
    char Kind;
    // Left at its default for a cancel, which takes no point.
    glm::vec2 Position{0.0F};
};

// What finger 0 shows in one frame after the events reported before it; no phase means no touch.
struct Frame {
    std::vector<Event> Before;
    std::optional<TouchPhase> Phase;
    glm::vec2 Position{0.0F};
    // The movement since the previous frame, not since the press.
    glm::vec2 Delta{0.0F};
};

struct Script {
    const char* Name;
    std::vector<Frame> Frames;
};

// Returns void because FAIL leaves the function with a bare return. The default branch makes a
// mistyped letter in a table fail instead of passing as no event.
void Report(Input& input, const Event& e) {
    switch (e.Kind) {
    case 'd': input.ReportTouchDown(0, e.Position); break;
    case 'm': input.ReportTouchMove(0, e.Position); break;
    case 'u': input.ReportTouchUp(0, e.Position); break;
    case 'c': input.ReportTouchCancel(0); break;
    default: FAIL() << "bad event " << e.Kind;
    }
}

TEST(Input, TouchPhasesProgressOneChangeAFrame) {
    const glm::vec2 a{100, 200};
    const glm::vec2 b{130, 160};
    const glm::vec2 c{150, 150};
    // The delta is the difference between where two frames end, however many moves lie between.
    // From a, the moves to b and then c give c - a, which is (50, -50). From c, a trip to a and
    // back gives zero and counts as Stationary, because only the end point is compared. A lift at
    // a new point reports its movement together with Ended, and so needs no Moved frame before it.
    const std::vector<Script> scripts{
        {"press, hold, move, lift",
         {{{{'d', a}}, TouchPhase::Began, a, {0, 0}},
          {{}, TouchPhase::Stationary, a, {0, 0}},
          {{{'m', b}}, TouchPhase::Moved, b, b - a},
          {{}, TouchPhase::Stationary, b, {0, 0}},
          {{{'u', b}}, TouchPhase::Ended, b, {0, 0}},
          {{}, std::nullopt}}},
        {"press and lift reported together still show both",
         {{{{'d', a}, {'u', a}}, TouchPhase::Began, a, {0, 0}},
          {{}, TouchPhase::Ended, a, {0, 0}},
          {{}, std::nullopt}}},
        {"moves within one frame add up; a move back to the same place is no move",
         {{{{'d', a}}, TouchPhase::Began, a, {0, 0}},
          {{{'m', b}, {'m', c}}, TouchPhase::Moved, c, c - a},
          {{{'m', c}}, TouchPhase::Stationary, c, {0, 0}},
          {{{'m', a}, {'m', c}}, TouchPhase::Stationary, c, {0, 0}}}},
        {"a lift away from the last point carries the movement",
         {{{{'d', a}}, TouchPhase::Began, a, {0, 0}},
          {{{'m', b}, {'u', c}}, TouchPhase::Ended, c, c - a},
          {{}, std::nullopt}}},
        {"a press right after a lift begins a new touch a frame later",
         {{{{'d', a}}, TouchPhase::Began, a, {0, 0}},
          {{{'u', a}, {'d', b}}, TouchPhase::Ended, a, {0, 0}},
          {{}, TouchPhase::Began, b, {0, 0}},
          {{}, TouchPhase::Stationary, b, {0, 0}}}},
        {"cancel",
         {{{{'d', a}}, TouchPhase::Began, a, {0, 0}},
          {{{'c'}}, TouchPhase::Canceled, a, {0, 0}},
          {{}, std::nullopt}}},
        {"moves and lifts of a finger that is not down are dropped",
         {{{{'m', a}, {'u', a}, {'c'}}, std::nullopt},
          {{{'d', b}}, TouchPhase::Began, b, {0, 0}}}},
        {"a second down of a finger that is down is a move",
         {{{{'d', a}}, TouchPhase::Began, a, {0, 0}},
          {{{'d', b}}, TouchPhase::Moved, b, b - a}}},
    };
    for (const Script& script : scripts) {
        // A new instance for each script, so that a touch still down at the end of one cannot leak
        // into the next.
        Input input;
        for (size_t i = 0; i < script.Frames.size(); ++i) {
            const Frame& frame = script.Frames[i];
            for (const Event& e : frame.Before) Report(input, e);
            // Has to come after the reports, since they take effect only here.
            input.BeginFrame();
            const std::string where = std::string(script.Name) + ", frame " + std::to_string(i);
            if (!frame.Phase) {
                EXPECT_EQ(input.TouchCount(), 0) << where;
                // With no touch there is nothing to read, and asking for touch 0 would throw.
                continue;
            }
            ASSERT_EQ(input.TouchCount(), 1) << where;
            const auto& touch = input.GetTouch(0);
            EXPECT_EQ(touch.FingerId, 0) << where;
            EXPECT_EQ(touch.Phase, *frame.Phase) << where << ": " << ToString(touch.Phase);
            EXPECT_EQ(touch.Position, frame.Position) << where;
            EXPECT_EQ(touch.DeltaPosition, frame.Delta) << where;
        }
    }
}

TEST(Input, TouchesKeepTheOrderTheyBeganIn) {
    Input input;
    // The finger with the higher id goes down first, so an ordering by id would fail the checks
    // below.
    input.ReportTouchDown(7, {10, 10});
    input.BeginFrame();
    input.ReportTouchDown(3, {20, 20});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).FingerId, 7);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).FingerId, 3);
    EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Began);

    // The first finger lifts: the second becomes the first touch once the lift has shown.
    input.ReportTouchUp(7, {10, 10});
    input.BeginFrame();
    // The lifted finger still counts in the frame that shows its Ended phase and is gone one frame
    // later.
    EXPECT_EQ(input.TouchCount(), 2);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).FingerId, 3);
    // The touch moved from index 1 to index 0, and its own data must move with it.
    EXPECT_EQ(input.GetTouch(0).StartPosition, glm::vec2(20, 20));
    // One touch is left, so 1 is the first index past the end; negative indexes are refused in the
    // same way.
    EXPECT_THROW((void)input.GetTouch(1), std::out_of_range);
    EXPECT_THROW((void)input.GetTouch(-1), std::out_of_range);
}

TEST(Input, KeysShowDownHeldAndUpInTurn) {
    Input input;
    // Down and Up are true for one frame each. Held is already true in the Down frame and already
    // false in the Up frame.
    struct Step {
        std::vector<std::pair<Key, bool>> Before;
        bool Down;
        bool Held;
        bool Up;
    };
    // In the fourth step a release and a press arrive together. The release shows at once and the
    // press one step later, although nothing new is reported there; showing both in one frame
    // would hide the release from the game.
    const std::vector<Step> steps{
        {{{Key::F1, true}}, true, true, false},
        {{{Key::F1, true}}, false, true, false}, // a repeat changes nothing
        {{}, false, true, false},
        {{{Key::F1, false}, {Key::F1, true}}, false, false, true},
        {{}, true, true, false}, // the press reported with the release waits its turn
        {{{Key::F1, false}}, false, false, true},
        {{}, false, false, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        for (const auto& [key, down] : steps[i].Before) down ? input.ReportKeyDown(key) : input.ReportKeyUp(key);
        input.BeginFrame();
        EXPECT_EQ(input.GetKeyDown(Key::F1), steps[i].Down) << "step " << i;
        EXPECT_EQ(input.GetKey(Key::F1), steps[i].Held) << "step " << i;
        EXPECT_EQ(input.GetKeyUp(Key::F1), steps[i].Up) << "step " << i;
        // F1 is the only key reported, so the answer for any key must equal the answer for F1.
        EXPECT_EQ(input.AnyKeyDown(), steps[i].Down) << "step " << i;
        EXPECT_FALSE(input.GetKey(Key::Escape));
    }
}

TEST(Input, ClearDropsTouchesKeysAndWaitingEvents) {
    Input input;
    input.ReportTouchDown(0, {1, 1});
    input.ReportKeyDown(Key::Space);
    input.BeginFrame();
    // Still queued when Clear runs, so the checks after the next BeginFrame show that waiting
    // events are dropped along with the visible state. The held key vanishes without ever showing
    // a release.
    input.ReportTouchUp(0, {1, 1});
    input.Clear();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKey(Key::Space));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
}

// Pending means reported but not yet shown. A caller can use this to wait until its earlier events
// have landed before it reports more.
TEST(Input, PendingEventsAreToldByFingerAndByKeyUntilTheirFrame) {
    Input input;
    input.ReportTouchDown(0, {1, 1});
    input.ReportTouchUp(0, {1, 1});
    input.ReportKeyDown(Key::F2);
    EXPECT_TRUE(input.HasPendingTouch(0));
    EXPECT_FALSE(input.HasPendingTouch(1));
    EXPECT_TRUE(input.HasPendingKey(Key::F2));
    EXPECT_FALSE(input.HasPendingKey(Key::Space));
    // The down and the key land; the lift waits for the next frame.
    input.BeginFrame();
    EXPECT_TRUE(input.HasPendingTouch(0));
    EXPECT_FALSE(input.HasPendingKey(Key::F2));
    input.BeginFrame();
    EXPECT_FALSE(input.HasPendingTouch(0));
}

TEST(Input, CurrentIsTheLatestInstanceWhileItLives) {
    EXPECT_EQ(Input::Current(), nullptr);
    {
        Input first;
        EXPECT_EQ(Input::Current(), &first);
        {
            Input second;
            EXPECT_EQ(Input::Current(), &second);
        }
        // Destroying the latest instance leaves no current one, even though the first is still
        // alive; there is no fallback to an older instance.
        EXPECT_EQ(Input::Current(), nullptr);
    }
    EXPECT_EQ(Input::Current(), nullptr);
}

} // namespace
