/*
 * Plays scripted touches through an Input into an EventSystem and checks after each frame whether
 * a button is pressed and how often it has clicked. Touches are reported first, BeginFrame then
 * turns them into the frame's touches, and FeedTouchPointer hands them to the interface. The
 * scripts share the fixture's button and click counter. A second test runs the same chain from an
 * application's frame start hooks.
 */
#include "engine/ui/TouchPointer.h"

#include "UiTestScene.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using engine::ui::Button;

// On the button, and away from it.
constexpr glm::vec2 On{360, 640};
// The button covers x 260 to 460 and y 590 to 690, so this point misses it on both axes.
constexpr glm::vec2 Off{100, 100};

enum class Kind { Down, Move, Up, Cancel, None };

struct Event {
    int Finger;
    Kind What;
    // A cancel is reported without a position, so its events leave this at the default.
    glm::vec2 At{0.0F};
};

// The events reported before a frame, and the interface after the frame was fed.
struct Frame {
    std::vector<Event> Events;
    bool Pressed;
    // A running total since the script began, not the clicks of this frame alone.
    int Clicks;
};

struct Script {
    const char* Name;
    std::vector<Frame> Frames;
};

struct TouchPointerTest : uitest::UiTest {
    Button* button = nullptr;
    int clicks = 0;
    // Declared last, so it is destroyed first, before the counter its handler writes to.
    engine::core::ScopedConnection heard;

    void SetUp() override {
        UiTest::SetUp();
        button = &Element(*canvasObject, "Button", On, {200, 100}).GetObject().AddComponent<Button>();
        heard = button->OnClick.Connect([this] { ++clicks; });
    }
};

TEST_F(TouchPointerTest, TheFirstTouchPressesReleasesAndCancels) {
    // A press and release reported together need a second, empty frame: the first shows the press
    // with 0 clicks, and the release takes effect in the next, which brings the count to 1.
    const std::vector<Script> scripts{
        {"a press and release on the button clicks",
         {{{{0, Kind::Down, On}}, true, 0}, {{{0, Kind::Up, On}}, false, 1}, {{}, false, 1}}},
        {"a press and release reported together click over two frames",
         {{{{0, Kind::Down, On}, {0, Kind::Up, On}}, true, 0}, {{}, false, 1}}},
        {"a release away from the button does not click",
         {{{{0, Kind::Down, On}}, true, 0}, {{{0, Kind::Move, Off}}, true, 0}, {{{0, Kind::Up, Off}}, false, 0}}},
        {"a slide off and back still clicks",
         {{{{0, Kind::Down, On}}, true, 0}, {{{0, Kind::Move, Off}}, true, 0}, {{{0, Kind::Move, On}}, true, 0},
          {{{0, Kind::Up, On}}, false, 1}}},
        {"a cancelled touch drops the press",
         {{{{0, Kind::Down, On}}, true, 0}, {{{0, Kind::Cancel}}, false, 0}, {{}, false, 0}}},
        {"a press that began elsewhere does not click",
         {{{{0, Kind::Down, Off}}, false, 0}, {{{0, Kind::Move, On}}, false, 0}, {{{0, Kind::Up, On}}, false, 0}}},
        {"a second finger is not the pointer",
         {{{{0, Kind::Down, Off}}, false, 0},
          {{{1, Kind::Down, On}}, false, 0},
          {{{1, Kind::Up, On}}, false, 0},
          {{{0, Kind::Up, Off}}, false, 0}}},
        {"a held press stays pressed", {{{{0, Kind::Down, On}}, true, 0}, {{}, true, 0}, {{}, true, 0}}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.Name);
        // A new Input and EventSystem keep fingers and presses from leaking between scripts. The
        // button stays the same, so its counter is set back by hand.
        engine::input::Input input;
        engine::ui::EventSystem events(scenes);
        clicks = 0;
        int index = 0;
        for (const auto& frame : script.Frames) {
            SCOPED_TRACE(index++);
            for (const auto& e : frame.Events) {
                switch (e.What) {
                case Kind::Down: input.ReportTouchDown(e.Finger, e.At); break;
                case Kind::Move: input.ReportTouchMove(e.Finger, e.At); break;
                case Kind::Up: input.ReportTouchUp(e.Finger, e.At); break;
                case Kind::Cancel: input.ReportTouchCancel(e.Finger); break;
                case Kind::None: break;
                }
            }
            // Must follow the frame's reports and precede the feed, which reads the touches as
            // this call leaves them.
            input.BeginFrame();
            engine::ui::FeedTouchPointer(events, input);
            EXPECT_EQ(events.GetPressed() != nullptr, frame.Pressed);
            EXPECT_EQ(clicks, frame.Clicks);
        }
    }
}

TEST(TouchPointerAttach, TheApplicationFeedsTheInterfaceTheTouchesOfEachFrame) {
    const auto dir = std::filesystem::temp_directory_path() / "tb-touch-pointer-test";
    int clicks = 0;
    {
        // The inner scope ends the application before its directory is removed and the clock is
        // reset.
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        engine::input::Input input;
        engine::app::Application app(options);
        app.Scenes().RegisterBuilder("Game", [&clicks](engine::scene::Scene& scene) {
            auto& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::ui::Canvas>();
            canvas.AddComponent<engine::ui::RectTransform>();
            auto& rect = canvas.CreateChild("Button").AddComponent<engine::ui::RectTransform>();
            rect.SetAnchor({0, 0});
            rect.Pivot = {0.5F, 0.5F};
            rect.SizeDelta = {200, 100};
            rect.AnchoredPosition = On;
            // Dropping the returned connection does not disconnect the handler: the click is still
            // counted below.
            static_cast<void>(rect.GetObject().AddComponent<Button>().OnClick.Connect([&clicks] { ++clicks; }));
        });
        app.Start("Game");
        engine::ui::EventSystem events(app.Scenes());
        // Hooks are added in the order they have to run. With the feed first, the press would not
        // yet show in the first frame.
        app.AddFrameStartHook([&input] { input.BeginFrame(); });
        app.AddFrameStartHook([&events, &input] { engine::ui::FeedTouchPointer(events, input); });

        // Both reports arrive before any frame, so the press shows in the first frame and the
        // click in the second. The third proves that the release is not counted twice.
        input.ReportTouchDown(0, On);
        input.ReportTouchUp(0, On);
        app.RunFrame(1.0F / 60.0F);
        EXPECT_NE(events.GetPressed(), nullptr);
        EXPECT_EQ(clicks, 0);
        app.RunFrame(1.0F / 60.0F);
        EXPECT_EQ(clicks, 1);
        app.RunFrame(1.0F / 60.0F);
        EXPECT_EQ(clicks, 1);
    }
    std::filesystem::remove_all(dir);
    engine::core::Time::Reset();
}

} // namespace
