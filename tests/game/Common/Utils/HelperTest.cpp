/*
 * Covers a set of static helpers, from timed coroutines and geometry to texts, lists, object
 * trees, cameras and layer masks. Many tests feed a table of cases to one function and print the
 * input when a case fails. Time, the current screen and the physics layers are static state, so
 * the fixtures that change them also reset them. The scene tests share one object tree; there,
 * destroyed objects leave only at EndFrame, which tests call before they count destructions.
 */
#include "Common/Utils/Helper.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Utils::Helper;
using Common::Utils::Rect;
using engine::core::Time;
using engine::scene::SceneObject;
using engine::scene::Transform;

// ---- Timed routines ----

class HelperTimedRoutine : public ::testing::Test {
protected:
    // Time is static, and a time scale of 0 left over from one test would stop scaled routines in
    // the next.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // Starts the routine in a frame of frameTime seconds and runs frames more frames alike.
    std::vector<float> Run(bool unscaled, float time, float timeScale, float frameTime, int frames) {
        std::vector<float> calls;
        Time::SetTimeScale(timeScale);
        Time::BeginFrame(frameTime);
        // Captures the local vector by reference, so the routine must not outlive this call.
        const auto record = [&calls](float t) { calls.push_back(t); };
        // Start already runs the first step, in the frame begun above. That is why the paused case
        // records seven values from one start and six ticks.
        const auto handle = _runner.Start(unscaled ? Helper::UnscaledTimeCoroutine(time, record)
                                                   : Helper::TimeCoroutine(time, record));
        for (int i = 0; i < frames && _runner.IsRunning(handle); ++i) {
            // Time moves on before the tick, so the routine sees the new frame when it resumes.
            Time::BeginFrame(frameTime);
            _runner.Tick();
        }
        // Has to be read before StopAll, after which no routine is running.
        _stillRunning = _runner.IsRunning(handle);
        _runner.StopAll();
        return calls;
    }

    engine::core::RoutineRunner _runner;
    // Tells whether the last Run had to cut the routine off, as opposed to the routine ending by
    // itself.
    bool _stillRunning = false;
};

TEST_F(HelperTimedRoutine, ProgressRisesEachFrameAndEndsOnExactlyOne) {
    struct Case {
        bool unscaled;
        float time;
        float timeScale;
        std::vector<float> expected;
        bool ends;
    };
    const Case cases[] = {
        {false, 1, 1, {0, 0.25f, 0.5f, 0.75f, 1}, true},
        {false, 0.5f, 0.5f, {0, 0.25f, 0.5f, 0.75f, 1}, true},  // half speed: 0.125 s a frame
        {false, 0, 1, {1}, true},                                // at once, in the same frame
        {false, 1, 0, {0, 0, 0, 0, 0, 0, 0}, false},             // paused: scaled time stands still
        {true, 1, 0, {0, 0.25f, 0.5f, 0.75f, 1}, true},          // unscaled runs on while paused
        {true, 0, 0, {1}, true},
    };
    for (const Case& c : cases) {
        // Comparing floats exactly works here because frame steps of 0.25 and 0.125 s and their
        // sums have exact binary values. The final 1 must be exact in any case.
        EXPECT_EQ(Run(c.unscaled, c.time, c.timeScale, 0.25f, 6), c.expected) << c.unscaled << " " << c.time;
        EXPECT_EQ(_stillRunning, !c.ends) << c.unscaled << " " << c.time;
    }
}

// ---- Geometry ----

TEST(Helper, InflateMovesEveryEdgeInwardForPositiveValues) {
    // A rectangle is x, y, width and height. Insets of 1 and 2 move the corner to (1, 2) and take
    // twice as much off the size: 10 - 2 = 8 and 6 - 4 = 2.
    EXPECT_EQ(Helper::Inflate({0, 0, 10, 6}, 1, 2), (Rect{1, 2, 8, 2}));
    EXPECT_EQ(Helper::Inflate({5, 5, 2, 2}, -1, -1), (Rect{4, 4, 4, 4}));
}

TEST(Helper, ToVector3PutsTheSecondComponentOnZ) {
    EXPECT_EQ(Helper::ToVector3({2, -3}), glm::vec3(2, 0, -3));
}

TEST(Helper, TargetRotationLooksAlongTheFlattenedDirection) {
    struct Case {
        glm::vec3 offset;
        bool found;
        glm::vec3 forward;
    };
    // The direction is normalised before its height is dropped, and a too small length fails at
    // either point. (0.001, 10, 0) leaves about 1e-4 on the ground and still counts, while (1e-6,
    // 1, 0) leaves 1e-6 and does not. (1e-4, 0, 0) becomes a full unit first.
    const Case cases[] = {
        {{1, 0, 0}, true, {1, 0, 0}},
        {{3, 4, -3}, true, glm::normalize(glm::vec3(1, 0, -1))},
        {{0, 0, -2}, true, {0, 0, -1}},
        {{1e-4f, 0, 0}, true, {1, 0, 0}},      // short but above the noise: normalised first
        {{0.001f, 10, 0}, true, {1, 0, 0}},    // almost straight up, still a heading
        {{1e-6f, 0, 0}, false, {0, 0, 1}},     // too short to trust
        {{0, 5, 0}, false, {0, 0, 1}},         // straight above
        {{1e-6f, 1, 0}, false, {0, 0, 1}},     // flattened to nearly nothing
        {{0, 0, 0}, false, {0, 0, 1}},
    };
    // A position away from the origin, so a helper that used one point alone instead of the
    // difference would fail.
    const glm::vec3 target(2, 1, -4);
    for (const Case& c : cases) {
        // Starts as a half turn about x, which faces -z. The cases without a heading expect +z, so
        // the helper must write the identity even when it returns false.
        glm::quat rotation(0, 1, 0, 0);
        EXPECT_EQ(Helper::TryGetTargetRotation(target, target + c.offset, rotation), c.found) << c.offset.x;
        const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
        // Up staying on +y shows that the rotation only turns about the vertical axis, even when
        // the other point is higher.
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        EXPECT_NEAR(glm::length(forward - c.forward), 0, 1e-4f) << c.offset.x << " " << c.offset.y;
        EXPECT_NEAR(glm::length(up - glm::vec3(0, 1, 0)), 0, 1e-4f) << c.offset.x;
    }
}

// Neighbours are exactly one step away along one axis. The cell itself, a diagonal and a distance
// of two are refused.
TEST(Helper, IsNearOnlyForTheFourNeighbours) {
    const glm::ivec2 p(3, 3);
    for (const glm::ivec2 q : {glm::ivec2(4, 3), glm::ivec2(2, 3), glm::ivec2(3, 4), glm::ivec2(3, 2)}) {
        EXPECT_TRUE(Helper::IsNear(p, q)) << q.x << "," << q.y;
    }
    for (const glm::ivec2 q : {glm::ivec2(3, 3), glm::ivec2(4, 4), glm::ivec2(5, 3), glm::ivec2(1, 3)}) {
        EXPECT_FALSE(Helper::IsNear(p, q)) << q.x << "," << q.y;
    }
}

TEST(Helper, LerpDeltaClampsAndStepsWhenTheRangeIsEmpty) {
    struct Case {
        float current, min, max, expected;
    };
    // Inside a range the result is (current - min) / (max - min), so 2.5 in 2..3 gives 0.5. With
    // no width it becomes a step: 1 from the bound upwards and 0 below it. As a plain division, 3
    // in 3..3 would be 0 / 0.
    const Case cases[] = {
        {5, 0, 10, 0.5f}, {-1, 0, 10, 0}, {11, 0, 10, 1}, {2.5f, 2, 3, 0.5f},
        {3, 3, 3, 1},  // empty range: no division by zero
        {9, 3, 3, 1},
        {2, 3, 3, 0},
        {4, 5, 3, 0},  // reversed range holds at the low bound
    };
    for (const Case& c : cases) {
        const float delta = Helper::GetLerpDelta(c.current, c.min, c.max);
        EXPECT_FALSE(std::isnan(delta)) << c.current << " " << c.min << " " << c.max;
        EXPECT_FLOAT_EQ(delta, c.expected) << c.current << " " << c.min << " " << c.max;
    }
}

// ---- Texts ----

TEST(Helper, AddColorWrapsTheTextInAnRgbaTag) {
    struct Case {
        glm::vec4 color;
        const char* expected;
    };
    // Each channel is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 80 in
    // hex, 0.25 gives 63.75 and so 40. Alpha comes last.
    const Case cases[] = {
        {{1, 0, 0, 1}, "<color=#FF0000FF>5</color>"},
        {{0.5f, 0.25f, 1, 0}, "<color=#8040FF00>5</color>"},
        {{2, -1, 0.0039f, 1}, "<color=#FF0001FF>5</color>"},  // clamped, then rounded to 0..255
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::AddColor("5", c.color), c.expected);
}

TEST(Helper, AsTimeFillsMinutesSecondsAndMilliseconds) {
    struct Case {
        float time;
        const char* format;
        const char* expected;
    };
    // Placeholder 0 is minutes, 1 seconds and 2 milliseconds; the part after the colon pads with
    // zeros. Minutes are not folded into hours, so 3600.25 s reads as 60 minutes, 0 seconds and
    // 250 milliseconds.
    const Case cases[] = {
        {299.5f, "{0:00}:{1:00}", "04:59"},
        {125.5f, "{0}:{1:00}.{2:000}", "2:05.500"},
        {59.999f, "{0}:{1}:{2}", "0:59:999"},
        {3600.25f, "{0}m{1}s{2}", "60m0s250"},
        {0, "{0:D2}:{1:D2}", "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::AsTime(c.time, c.format), c.expected) << c.time;
}

TEST(Helper, FormatTimeShowsTheTwoLargestParts) {
    using namespace std::chrono;
    struct Case {
        milliseconds span;
        const char* expected;
    };
    // The largest unit present picks the pair, and the second part is the next unit down even when
    // it is 0: two days and five minutes show as 2d:0h. Smaller units are cut off and not rounded,
    // so 59.9 s shows as 59s.
    const Case cases[] = {
        {days(1) + hours(3), "1d:3h"},
        {days(2) + minutes(5), "2d:0h"},
        {minutes(2) + seconds(5), "2m:5s"},
        {minutes(59) + seconds(59) + milliseconds(900), "59m:59s"},
        {hours(4) + minutes(30) + seconds(10), "4h:30m"},
        {hours(1), "1h:0m"},
        {milliseconds(0), "0m:0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::FormatTime(c.span), c.expected);
}

TEST(Helper, ToIntParsesWholeNumbersAndFallsBackOnlyForEmptyText) {
    struct Case {
        const char* text;
        int expected;
    };
    // Spaces around the number and a single sign are accepted. A lone space is not treated as
    // missing text: it throws below instead of giving the fallback 7.
    const Case cases[] = {{"", 7}, {"42", 42}, {" -13 ", -13}, {"+8", 8}, {"2147483647", 2147483647}, {"-0", 0}};
    for (const Case& c : cases) EXPECT_EQ(Helper::ToInt(c.text, 7), c.expected) << c.text;
    for (const char* bad : {"abc", "12a", "1.5", "+-1", "--1", " ", "-"}) {
        EXPECT_THROW((void)Helper::ToInt(bad, 7), std::invalid_argument) << bad;
    }
    // One above the largest int. The digits are valid, so the error is a different type from the
    // one for malformed text.
    EXPECT_THROW((void)Helper::ToInt("2147483648", 7), std::out_of_range);
}

// ---- Lists ----

TEST(Helper, AddRangeWithoutMatchesAddsEachNewValueOnce) {
    std::vector<int> list{1, 2};
    // Each value is checked against the list as it grows, not as it was at the start, so the
    // second 3 is refused as well.
    Helper::AddRangeWithoutMatches(list, std::vector<int>{2, 3, 3, 4, 1});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Helper, RemoveRangeTakesTheFirstOccurrenceOfEach) {
    std::vector<int> list{1, 2, 1, 3};
    // One removal per requested value: the first 1 goes and the later 1 stays. The 5 is not in the
    // list and is skipped without an error.
    Helper::RemoveRange(list, std::vector<int>{1, 3, 5});
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

TEST(Helper, CopyIsIndependentOfItsSource) {
    const std::list<int> source{1, 2, 3};
    // The source may be another kind of container; the result is a vector with elements of its
    // own, so writing to it leaves the list alone.
    std::vector<int> copy = Helper::Copy(source);
    copy[0] = 9;
    EXPECT_EQ(source.front(), 1);
    EXPECT_EQ(copy, (std::vector<int>{9, 2, 3}));
}

TEST(Helper, GetCurrentOrLastFallsBackToTheLastElement) {
    const std::vector<int> list{10, 20, 30};
    // An index at or past the size is pulled back to the last element. A negative index, or a list
    // with no last element to fall back to, throws instead.
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 1), 20);
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 3), 30);
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 99), 30);
    EXPECT_THROW((void)Helper::GetCurrentOrLast(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_THROW((void)Helper::GetCurrentOrLast(list, -1), std::out_of_range);
}

TEST(Helper, IsNullOrEmpty) {
    const std::vector<int> empty;
    const std::vector<int> one{1};
    // The cast gives the template its element type, which a bare nullptr would not, and picks the
    // pointer form. Null counts as empty and is not read.
    EXPECT_TRUE(Helper::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Helper::IsNullOrEmpty(&empty));
    EXPECT_TRUE(Helper::IsNullOrEmpty(empty));
    EXPECT_FALSE(Helper::IsNullOrEmpty(&one));
}

TEST(Helper, NextFollowsTheFirstOccurrence) {
    struct Case {
        std::vector<int> list;
        int item;
        // A pointer, so that null can stand for no result; the test compares the values behind the
        // pointers and not the addresses.
        const int* expected;
    };
    static const int two = 2;
    static const int one = 1;
    const Case cases[] = {
        {{1, 2, 3}, 1, &two},
        {{1, 2, 1, 3}, 1, &two},
        {{1, 2, 3}, 3, nullptr},  // after the last: nothing
        {{1, 2, 3}, 9, &one},     // absent: the first
        {{}, 1, nullptr},
    };
    for (const Case& c : cases) {
        // With {1, 2, 1, 3} and 1, the search stops at the first 1 and gives 2, not the 3 that
        // follows the second one.
        const int* next = Helper::Next(c.list, c.item);
        if (c.expected == nullptr) {
            EXPECT_EQ(next, nullptr) << c.item;
        } else {
            ASSERT_NE(next, nullptr) << c.item;
            EXPECT_EQ(*next, *c.expected) << c.item;
        }
    }
}

TEST(Helper, NextIndexWrapsAtTheEnd) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    EXPECT_EQ(Helper::NextIndex(five, 0), 1);
    EXPECT_EQ(Helper::NextIndex(five, 3), 4);
    // The last index plus one equals the size and wraps to 0. An empty list also gives 0, so that
    // result is no proof of a valid index.
    EXPECT_EQ(Helper::NextIndex(five, 4), 0);
    EXPECT_EQ(Helper::NextIndex(std::vector<int>{}, 0), 0);
}

TEST(Helper, TakeWhereStopsAtTheLimitAndCountsALimitBelowOneAsOne) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    const auto even = [](int v) { return v % 2 == 0; };
    struct Case {
        int n;
        std::vector<int> expected;
    };
    // A limit of 0 or -3 still returns one match. A limit of 10 is more than the four even
    // numbers, and the result simply ends with them.
    const Case cases[] = {{0, {2}}, {-3, {2}}, {1, {2}}, {3, {2, 4, 6}}, {10, {2, 4, 6, 8}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::TakeWhere(source, even, c.n), c.expected) << c.n;
        std::vector<int> lazy;
        // A list as source gives a sequence that is walked and collected here, while a vector
        // gives a result that compares directly. Both must agree for each limit.
        for (const int v : Helper::TakeWhere(std::list<int>(source.begin(), source.end()), even, c.n)) {
            lazy.push_back(v);
        }
        EXPECT_EQ(lazy, c.expected) << c.n;
    }
    EXPECT_TRUE(Helper::TakeWhere(source, [](int v) { return v > 100; }, 3).empty());
}

TEST(Helper, LazyTakeWhereReadsNoFurtherThanItsLastElement) {
    const std::list<int> source{1, 2, 3, 4, 5, 6};
    int reads = 0;
    // The predicate counts its own calls. Finding 2 and 4 takes four reads, and the walk must stop
    // there without testing 5 to see whether more would follow.
    auto sequence = Helper::TakeWhere(source, [&reads](int v) { return ++reads, v % 2 == 0; }, 2);
    EXPECT_EQ(reads, 0);  // nothing is read before the walk
    std::vector<int> taken;
    for (const int v : sequence) taken.push_back(v);
    EXPECT_EQ(taken, (std::vector<int>{2, 4}));
    EXPECT_EQ(reads, 4);
}

// ---- Scene objects, transforms and listeners ----

// Names the object it sits on when it is destroyed, so the order of destruction shows.
class DestroyProbe final : public engine::scene::Component {
public:
    // Borrows the vector without owning it, so the vector has to outlive the objects that carry a
    // probe.
    explicit DestroyProbe(std::vector<std::string>& destroyed) : _destroyed(&destroyed) {}
    void OnDestroy() override { _destroyed->push_back(GetObject().GetName()); }

private:
    std::vector<std::string>* _destroyed;
};

// An interface two unrelated component types carry.
class IMarked {
public:
    virtual ~IMarked() = default;
    [[nodiscard]] virtual int Mark() const = 0;
};
// The two marks return different numbers and share nothing but the interface and the component
// base, so a lookup by interface cannot succeed through a common concrete type.
class MarkA final : public engine::scene::Component, public IMarked {
public:
    [[nodiscard]] int Mark() const override { return 1; }
};
class MarkB final : public engine::scene::Component, public IMarked {
public:
    [[nodiscard]] int Mark() const override { return 2; }
};
// Carries no mark; lookups by interface have to step over it.
class Plain final : public engine::scene::Component {};

// Canvas
//   Panel
//     Button (tag Ui)
//     Target
//   Target (inactive, tag Ui)
//     Label
//       Target (deep, found later breadth first)
struct HelperScene : testing::Test {
    // Stands first because the scene and the object references after it are initialised from it in
    // declaration order.
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Main");
    SceneObject& canvas = scene.CreateObject("Canvas");
    SceneObject& panel = canvas.CreateChild("Panel");
    SceneObject& button = panel.CreateChild("Button");
    SceneObject& panelTarget = panel.CreateChild("Target");
    SceneObject& hidden = canvas.CreateChild("Target");
    SceneObject& label = hidden.CreateChild("Label");
    SceneObject& deep = label.CreateChild("Target");

    void SetUp() override {
        button.SetTag("Ui");
        hidden.SetTag("Ui");
        // Only this object's own flag is cleared. Its descendants keep theirs set and are inactive
        // through it alone, which several tests below depend on.
        hidden.SetActive(false);
    }
    // Lists direct children in sibling order, so one comparison checks both which children are
    // left and how they are arranged.
    static std::vector<std::string> ChildNames(const Transform& parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent.GetChildCount(); ++i) names.push_back(parent.GetChild(i).GetObject().GetName());
        return names;
    }
};

TEST_F(HelperScene, SafeSetActiveSetsTheOwnFlagAndSkipsMissingObjects) {
    // The cast selects the form for a single object, and null must pass without an effect.
    Helper::SafeSetActive(static_cast<SceneObject*>(nullptr), false);
    Helper::SafeSetActive(&label, false);
    EXPECT_FALSE(label.IsActiveSelf());
    // Under an inactive parent only the own flag changes.
    Helper::SafeSetActive(&label, true);
    EXPECT_TRUE(label.IsActiveSelf());
    EXPECT_FALSE(label.IsActiveInHierarchy());

    // The null sits between two objects, so the one after it shows that the loop goes on past a
    // gap.
    Helper::SafeSetActive({&panel, nullptr, &hidden}, false);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FALSE(hidden.IsActiveSelf());
    Helper::SafeSetActive({&panel, nullptr, &hidden}, true);
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    // Three levels down, this object becomes active again just by switching on the one ancestor
    // that was off.
    EXPECT_TRUE(deep.IsActiveInHierarchy());
}

TEST_F(HelperScene, ClearRemovesTheLastChildrenFirstAndTheCountDropsAtOnce) {
    struct Case {
        int remain;
        std::vector<std::string> left;
        std::vector<std::string> destroyed;
    };
    // The number to keep is held within what exists: 5 of 3 children removes nothing, and -2
    // behaves like 0. The children kept are the first ones.
    const Case cases[] = {
        {0, {}, {"C", "B", "A"}},
        {1, {"A"}, {"C", "B"}},
        {3, {"A", "B", "C"}, {}},
        {5, {"A", "B", "C"}, {}},
        {-2, {}, {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> destroyed;
        auto& list = scene.CreateObject("List");
        for (const char* name : {"A", "B", "C"}) list.CreateChild(name).AddComponent<DestroyProbe>(destroyed);
        // Returns the same transform it was given, so calls can be chained.
        Transform& cleared = Helper::Clear(list.GetTransform(), c.remain);
        EXPECT_EQ(&cleared, &list.GetTransform());
        // Cleared children leave the parent at once but live until EndFrame. Code that refills the
        // list in the same frame can therefore trust the child count.
        EXPECT_EQ(ChildNames(list.GetTransform()), c.left) << c.remain << ": before the frame ends";
        EXPECT_TRUE(destroyed.empty()) << c.remain << ": objects go at the end of the frame";
        scenes.EndFrame();
        EXPECT_EQ(destroyed, c.destroyed) << c.remain;
        // Children that were kept still hold a pointer to this pass's vector. The list must be
        // gone, through Destroy and then EndFrame, before that vector leaves its scope.
        list.Destroy();
        scenes.EndFrame();
    }
}

TEST_F(HelperScene, ReverseTurnsTheChildOrderRound) {
    struct Case {
        std::vector<std::string> children;
        std::vector<std::string> reversed;
    };
    // Even and odd counts are both covered: with three children the middle one keeps its place,
    // and lists of one or none stay as they are.
    const Case cases[] = {
        {{"A", "B", "C", "D"}, {"D", "C", "B", "A"}},
        {{"A", "B", "C"}, {"C", "B", "A"}},
        {{"A"}, {"A"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        auto& list = scene.CreateObject("List");
        for (const auto& name : c.children) list.CreateChild(name);
        Helper::Reverse(list.GetTransform());
        EXPECT_EQ(ChildNames(list.GetTransform()), c.reversed) << c.children.size();
        list.Destroy();
        scenes.EndFrame();
    }
}

TEST_F(HelperScene, IsParentCountsTheObjectItselfAndEveryAncestor) {
    struct Case {
        const SceneObject& possibleParent;
        const SceneObject& go;
        bool expected;
    };
    // The relation runs one way and through any depth: canvas is a parent of the deep target three
    // levels below, but siblings and descendants are not parents.
    const Case cases[] = {
        {canvas, canvas, true}, {canvas, deep, true},  {hidden, deep, true},
        {panel, deep, false},   {deep, hidden, false}, {button, panelTarget, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::IsParent(c.possibleParent, c.go), c.expected)
            << c.possibleParent.GetName() << " of " << c.go.GetName();
    }
}

TEST_F(HelperScene, FindRecursiveSearchesBreadthFirstFromTheRoot) {
    // Depth first would reach Panel/Target first as well, so make the deeper one come first in
    // sibling order to tell the two apart.
    panel.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Helper::FindRecursive(canvas.GetTransform(), "Target"), &hidden.GetTransform());
    // The search starts at the given transform and looks only below it, and the start itself may
    // match, as the next line shows. Panel has no Label beneath it, although the scene does.
    EXPECT_EQ(Helper::FindRecursive(label.GetTransform(), "Target"), &deep.GetTransform());
    EXPECT_EQ(Helper::FindRecursive(canvas.GetTransform(), "Canvas"), &canvas.GetTransform());
    EXPECT_EQ(Helper::FindRecursive(panel.GetTransform(), "Label"), nullptr);
    EXPECT_EQ(Helper::FindRecursive(canvas.GetTransform(), "Missing"), nullptr);

    auto& tagged = label.CreateChild("Tagged");
    tagged.SetTag("Ui");
    // Three objects carry the tag now. The one directly under the canvas wins over the deeper
    // button and the new child, and being inactive does not rule it out.
    EXPECT_EQ(Helper::FindRecursiveByTag(canvas.GetTransform(), "Ui"), &hidden.GetTransform());
    EXPECT_EQ(Helper::FindRecursiveByTag(label.GetTransform(), "Ui"), &tagged.GetTransform());
    EXPECT_EQ(Helper::FindRecursiveByTag(canvas.GetTransform(), "Player"), nullptr);
}

TEST_F(HelperScene, PathsRunFromTheSceneRoot) {
    EXPECT_EQ(Helper::GetPathInScene(canvas), "/Canvas");
    EXPECT_EQ(Helper::GetPathInScene(button), "/Canvas/Panel/Button");
    EXPECT_EQ(Helper::GetPathInScene(deep), "/Canvas/Target/Label/Target");
}

TEST_F(HelperScene, ObjectByPathLooksAmongTaggedOrAmongEveryObject) {
    auto& kept = scenes.GetPersistentScene().CreateObject("Project");
    // Repeats a path of the main scene in a second one, so the test can tell which of the two
    // objects is returned.
    scenes.CreateScene("Lobby").CreateObject("Canvas").CreateChild("Panel");
    struct Case {
        std::string path;
        std::string tag;
        const SceneObject* found;
    };
    const Case cases[] = {
        {"/Canvas/Panel/Button", "", &button},
        {"/Canvas/Target/Label", "", &label},  // inactive objects count without a tag
        {"/Canvas/Panel", "", &panel},         // the first of two scenes' objects on that path
        {"/Project", "", &kept},               // objects kept across loads count too
        {"/Canvas/Panel/Button", "Ui", &button},
        {"/Canvas/Panel", "Ui", nullptr},      // not tagged
        {"/Canvas/Target", "Ui", nullptr},     // tagged but inactive
        {"/Canvas/Missing", "", nullptr},
        {"Canvas/Panel", "", nullptr},         // a path starts at the root
    };
    for (const Case& c : cases) {
        if (c.found != nullptr) {
            // The result is a reference, so a missing object cannot be reported as null; the
            // failing lookups below throw instead.
            EXPECT_EQ(&Helper::GetGameObjectByPathIsScene(scenes, c.path, c.tag), c.found) << c.path << " " << c.tag;
        } else {
            EXPECT_THROW((void)Helper::GetGameObjectByPathIsScene(scenes, c.path, c.tag), std::invalid_argument)
                << c.path << " " << c.tag;
        }
    }
}

TEST_F(HelperScene, ParentWalksTakeTheNearestObjectThatHasOne) {
    auto& onCanvas = canvas.AddComponent<MarkA>();
    auto& onHidden = hidden.AddComponent<MarkB>();
    label.AddComponent<Plain>();
    // Component order decides on one object: the plain one first, then the two marks.
    panel.AddComponent<Plain>();
    // Panel now carries a plain component, then MarkB, then MarkA. An interface lookup must return
    // this MarkB, while asking for MarkA by type still finds the later one.
    auto& firstOnPanel = panel.AddComponent<MarkB>();
    panel.AddComponent<MarkA>();

    EXPECT_EQ(Helper::GetComponentInParentRecursive<MarkA>(button), panel.GetComponent<MarkA>());
    // The walk passes the label and the hidden target, neither of which has a MarkA, and ends at
    // the canvas. The MarkB lookup below stops earlier, at the hidden target.
    EXPECT_EQ(Helper::GetComponentInParentRecursive<MarkA>(deep), &onCanvas);
    EXPECT_EQ(Helper::GetComponentInParentRecursive<MarkB>(deep), &onHidden) << "an inactive ancestor counts";
    EXPECT_EQ(Helper::GetComponentInParentRecursive<Plain>(canvas), nullptr);

    EXPECT_EQ(Helper::GetInterfaceInParentRecursive<IMarked>(button), &firstOnPanel);
    EXPECT_EQ(Helper::GetInterfaceInParentRecursive<IMarked>(deep), &onHidden);
    // The object itself is looked at before its parents.
    EXPECT_EQ(Helper::GetInterfaceInParentRecursive<IMarked>(canvas), &onCanvas);
    auto& lone = scene.CreateObject("Lone").CreateChild("Child");
    lone.GetParent()->AddComponent<Plain>();
    EXPECT_EQ(Helper::GetInterfaceInParentRecursive<IMarked>(lone), nullptr);
}

TEST_F(HelperScene, InterfaceListsKeepComponentOrderAndHonourHiddenChildren) {
    auto& a = canvas.AddComponent<MarkA>();
    canvas.AddComponent<Plain>();
    auto& b = canvas.AddComponent<MarkB>();
    auto& onButton = button.AddComponent<MarkA>();
    auto& onDeep = deep.AddComponent<MarkB>();

    EXPECT_EQ(Helper::GetInterfaces<IMarked>(canvas), (std::vector<IMarked*>{&a, &b}));
    EXPECT_EQ(Helper::GetInterfaces<IMarked>(panel), std::vector<IMarked*>{});
    // Without hidden children the walk leaves out the deep mark, whose ancestor is inactive.
    // Either way, the object's own components come before those of its children.
    EXPECT_EQ(Helper::GetInterfacesInChildren<IMarked>(canvas, false), (std::vector<IMarked*>{&a, &b, &onButton}));
    EXPECT_EQ(Helper::GetInterfacesInChildren<IMarked>(canvas, true),
              (std::vector<IMarked*>{&a, &b, &onButton, &onDeep}));
}

TEST_F(HelperScene, FindOfTypeReachesEveryLoadedSceneActiveOrNot) {
    auto& a = canvas.AddComponent<MarkA>();
    auto& b = deep.AddComponent<MarkB>();
    auto& kept = scenes.GetPersistentScene().CreateObject("Project").AddComponent<MarkA>();
    auto& lobby = scenes.CreateScene("Lobby").CreateObject("Root").AddComponent<MarkB>();
    const auto found = Helper::FindOfType<IMarked>(scenes);
    // Objects of the persistent scene come first although this mark was added third, then the
    // scenes in the order they were created. The inactive deep object is included.
    EXPECT_EQ(found, (std::vector<IMarked*>{&kept, &a, &b, &lobby}));
    EXPECT_EQ(Helper::FindOfType<MarkA>(scenes), (std::vector<MarkA*>{&kept, &a}));
}

TEST(Helper, SetTextureKeepsOneWholeTextureSpritePerTexture) {
    engine::ui::Image first;
    engine::ui::Image second;
    first.SpriteName = "Old";
    // With no texture there is nothing to make a sprite from: the result is null and the image
    // keeps its old name.
    EXPECT_EQ(Helper::SetTexture(&first, nullptr), nullptr);
    EXPECT_EQ(first.SpriteName, "Old") << "no texture leaves the image alone";

    const Common::Utils::Texture avatar{"HelperTest/Avatar", 256, 128};
    const Common::Utils::Sprite* sprite = Helper::SetTexture(&first, &avatar);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(first.SpriteName, "HelperTest/Avatar");
    EXPECT_EQ(sprite->Area, (Rect{0, 0, 256, 128}));
    EXPECT_EQ(sprite->Pivot, glm::vec2(0.5F, 0.5F));

    // Pointers are compared, not contents. A sprite is made once per texture and handed out again,
    // so callers may share it but must not treat it as their own copy.
    EXPECT_EQ(Helper::SetTexture(&second, &avatar), sprite) << "the second image shares the sprite";
    EXPECT_EQ(second.SpriteName, "HelperTest/Avatar");
    // A missing image does not stop the lookup; the sprite is still returned.
    EXPECT_EQ(Helper::SetTexture(nullptr, &avatar), sprite);

    const Common::Utils::Texture banner{"HelperTest/Banner", 64, 64};
    const Common::Utils::Sprite* other = Helper::SetTexture(nullptr, &banner);
    EXPECT_NE(other, sprite);
    EXPECT_EQ(Helper::SetTexture(&first, &banner), other);
    EXPECT_EQ(first.SpriteName, "HelperTest/Banner");
}

// ---- Screen and layers ----

struct HelperCamera : testing::Test {
    engine::scene::Scene scene{"Test"};
    engine::scene::Camera& camera = scene.CreateObject("Camera").AddComponent<engine::scene::Camera>();
    SceneObject& point = scene.CreateObject("Point");

    void SetUp() override { engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(1080, 1920)); }
    void TearDown() override { engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{}); }
    // One point is moved around for all the cases, so the position is the only thing that changes
    // between checks.
    bool InScreen(const glm::vec3& position) {
        point.GetTransform().SetPosition(position);
        return Helper::InScreen(point, camera);
    }
};

TEST_F(HelperCamera, InScreenIsInsideAllSixPlanesOfTheViewVolume) {
    // Perspective, 60 degrees high, looking along +z from the origin, 0.3 to 1000 deep.
    struct Case {
        glm::vec3 position;
        bool inside;
    };
    // Half the visible height grows with depth as tan(30 degrees) times the depth, and half the
    // width is 0.5625 of that, because the screen is 1080 by 1920.
    const Case cases[] = {
        {{0, 0, 10}, true},
        {{0, 5.7F, 10}, true},      // just under the top (tan 30 * 10 = 5.77)
        {{0, 5.8F, 10}, false},
        {{3.2F, 0, 10}, true},      // aspect 0.5625: half width 3.25 at depth 10
        {{3.3F, 0, 10}, false},
        {{0, 0, -1}, false},        // behind
        {{0, 0, 0.1F}, false},      // nearer than the near plane
        {{0, 0, 999}, true},
        {{0, 0, 1001}, false},      // beyond the far plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InScreen(c.position), c.inside) << c.position.x << " " << c.position.y << " " << c.position.z;
    }
    // Orthographic bounds do not widen with depth. At depth 50 the half height is still 5, where
    // the perspective view would reach about 28.9.
    camera.SetOrthographic(true);
    EXPECT_TRUE(InScreen({0, 4.9F, 50}));
    EXPECT_FALSE(InScreen({0, 5.1F, 50}));
}

TEST_F(HelperCamera, WorldToCanvasIsRelativeToTheCanvasCentreInCanvasUnits) {
    camera.SetOrthographic(true);
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    // 1080 x 1920 against 720 x 1280: 1.5 pixels a unit, so the canvas is 720 x 1280 units.
    canvas.ReferenceResolution = {720, 1280};
    struct Case {
        glm::vec3 world;
        glm::vec2 expected;
    };
    // Half the visible width in world units: 5 * 0.5625 = 2.8125. A point there lies on the right
    // edge, 360 canvas units from the centre of a canvas 720 wide.
    const float halfWidth = 5 * 1080.0F / 1920.0F;
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}},
        {{0, 5, 0}, {0, 640}},
        {{halfWidth, -5, 3}, {360, -640}},
        {{-halfWidth / 2, 2.5F, 0}, {-180, 320}},
    };
    // The first pass runs before the canvas has a rectangle and the second after one is added. The
    // same numbers must come out both times.
    for (const bool withRect : {false, true}) {
        if (withRect) canvasObject.AddComponent<engine::ui::RectTransform>();
        for (const Case& c : cases) {
            const glm::vec2 onCanvas = Helper::WorldToCanvas(canvas, c.world, camera);
            EXPECT_NEAR(onCanvas.x, c.expected.x, 0.01F) << withRect << " " << c.world.x;
            EXPECT_NEAR(onCanvas.y, c.expected.y, 0.01F) << withRect << " " << c.world.y;
        }
    }
    // The size now follows from the pixels alone: 1920 / 2 = 960 units high, so the top edge lies
    // 480 above the centre instead of 640.
    canvas.ScaleMode = engine::ui::CanvasScaleMode::ConstantPixelSize;
    canvas.ScaleFactor = 2;
    const glm::vec2 top = Helper::WorldToCanvas(canvas, {0, 5, 0}, camera);
    EXPECT_NEAR(top.y, 480, 0.01F);
}

struct HelperLayers : testing::Test {
    // The collision matrix and the layer names are static, so each test starts from the defaults
    // and puts them back.
    void SetUp() override { engine::physics::Physics::Reset(); }
    void TearDown() override { engine::physics::Physics::Reset(); }
};

TEST_F(HelperLayers, LayerMaskFollowsTheCollisionMatrixAndDropsIgnoreRaycastByName) {
    using engine::physics::Physics;
    // Nothing is ignored yet, so all 32 bits are set. The flag in the next call clears the bit of
    // the "Ignore Raycast" layer, which is 2 by default.
    EXPECT_EQ(Helper::CalculateLayerMask(0, false), ~0);
    EXPECT_EQ(Helper::CalculateLayerMask(0, true), ~(1 << 2));

    Physics::IgnoreLayerCollision(0, 5);
    Physics::IgnoreLayerCollision(0, 31);
    // Bits 5 and 31 go because of the matrix and bit 2 because of the flag; layer 31 uses the top
    // bit of the int.
    EXPECT_EQ(Helper::CalculateLayerMask(0, true), ~((1 << 2) | (1 << 5) | (1 << 31)));
    EXPECT_EQ(Helper::CalculateLayerMask(5, false), ~(1 << 0)) << "the matrix is symmetric";

    // A matrix that already keeps the layer out leaves nothing to clear.
    Physics::IgnoreLayerCollision(0, 2);
    EXPECT_EQ(Helper::CalculateLayerMask(0, true), Helper::CalculateLayerMask(0, false));

    // The layer is found by its name.
    Physics::SetLayerName(2, "");
    Physics::SetLayerName(8, "Ignore Raycast");
    // Layer 3 is used because its row in the matrix is untouched, so the name alone decides. Bit 8
    // is cleared and bit 2 is back.
    EXPECT_EQ(Helper::CalculateLayerMask(3, true), ~(1 << 8));
    Physics::SetLayerName(8, "");
    EXPECT_EQ(Helper::CalculateLayerMask(3, true), ~0) << "no layer of that name: nothing cleared";

    // Layers run from 0 to 31, one per bit of the mask. Numbers on either side are refused before
    // they can be used.
    EXPECT_THROW((void)Helper::CalculateLayerMask(32, false), std::invalid_argument);
    EXPECT_THROW((void)Helper::CalculateLayerMask(-1, true), std::invalid_argument);
}

} // namespace
