/*
 * Runs small text scripts against a real application and checks what the print-ui and tap commands
 * print, click or refuse. The base fixture builds one interface tree with a case for each outcome,
 * and Run gives every script its own runner with the commands registered on it. Without an Input
 * the taps are tested on the interface alone. The derived fixture adds an Input, an event system
 * and a recorder as frame start hooks, so that a tap has to travel as a touch through whole frames
 * before it clicks.
 */
#include "engine/ui/UiCommands.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchPointer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using engine::ui::Button;
using engine::ui::RectTransform;

// Places the centre relative to the parent's corner, not the screen: the label at {150, 50} sits
// in the middle of the 300 x 100 start button.
RectTransform& Box(engine::scene::SceneObject& parent, const char* name, glm::vec2 centre, glm::vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetAnchor({0, 0});
    rect.Pivot = {0.5F, 0.5F};
    rect.SizeDelta = size;
    rect.AnchoredPosition = centre;
    return rect;
}

// A scene with Canvas/CoreGame holding a start button, a locked button, a hidden one and a label.
struct UiCommandsTest : testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-ui-commands-test";
    std::unique_ptr<engine::app::Application> app;
    // Receives what commands print, while the other stream takes the error text of a script that
    // stops. Both keep their text from one Run to the next.
    std::ostringstream out;
    std::ostringstream err;
    int starts = 0;

    void SetUp() override { StartApp(); }
    // Kept apart from SetUp so that a test can start a new application for each of its cases.
    void StartApp() {
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        app = std::make_unique<engine::app::Application>(options);
        app->Scenes().RegisterBuilder("Game", [this](engine::scene::Scene& scene) {
            auto& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::ui::Canvas>();
            canvas.AddComponent<RectTransform>();
            // Spans 0 to 720 and 0 to 1280, the whole canvas, so the centres of its children are
            // also canvas points.
            auto& window = Box(canvas, "CoreGame", {360, 640}, {720, 1280}).GetObject();
            auto& start = Box(window, "StartButton", {360, 200}, {300, 100}).GetObject();
            static_cast<void>(start.AddComponent<Button>().OnClick.Connect([this] { ++starts; }));
            auto& label = Box(start, "Label", {150, 50}, {300, 100}).GetObject();
            // The colour tags are there to be dropped: the listing shows only the visible word.
            label.AddComponent<engine::ui::Text>().SetText("<color=red>Start</color>");
            Box(window, "Locked", {360, 400}, {100, 100}).GetObject().AddComponent<Button>().SetInteractable(false);
            auto& hidden = Box(window, "Hidden", {360, 600}, {100, 100}).GetObject();
            hidden.AddComponent<Button>();
            hidden.SetActive(false);
            Box(window, "Icon", {100, 100}, {50, 50}).GetObject().AddComponent<engine::ui::Image>().SpriteName = "Coin";
            Box(window, "Plain", {100, 1000}, {50, 50});
            // A part-filled bar, a faded panel, and a group at full alpha that prints nothing.
            Box(window, "Bar", {600, 1200}, {100, 20}).GetObject().AddComponent<engine::ui::Image>().SetFillAmount(0.25F);
            Box(window, "Faded", {600, 1100}, {50, 50}).GetObject().AddComponent<engine::ui::CanvasGroup>().Alpha = 0;
            window.AddComponent<engine::ui::CanvasGroup>();
            // Covers y 900 to 1100 and comes after CoreGame in the canvas, so it lies over the
            // Under button at y 950 to 1050, even though that button is created later.
            auto& shade = Box(canvas, "Shade", {360, 1000}, {720, 200}).GetObject();
            shade.AddComponent<engine::ui::Image>();
            Box(window, "Under", {360, 1000}, {100, 100}).GetObject().AddComponent<Button>();
        });
        app->Start("Game");
    }
    void TearDown() override {
        // The application goes before the directory it was given.
        app.reset();
        std::filesystem::remove_all(dir);
        engine::core::Time::Reset();
    }
    // Returns false when the script stops on an error, with the message left in err. Passing an
    // input changes how tap works, from acting on the interface directly to sending touches, and
    // also makes input commands such as down available. Line numbers in errors start at 1 on each
    // call.
    bool Run(const std::string& script, engine::input::Input* input = nullptr) {
        engine::app::ScriptRunner runner(*app, out);
        engine::ui::RegisterUiCommands(runner, app->Scenes(), input);
        if (input != nullptr) {
            // The size is read when a command asks for it, so it follows the application's current
            // screen.
            engine::input::RegisterInputCommands(runner, *input, [this] {
                return glm::ivec2(app->GetScreen().Width(), app->GetScreen().Height());
            });
        }
        return runner.RunScript(script, err);
    }
};

// Elements come out depth first in child order, so Under prints before Shade. Hidden is inactive
// and does not appear at all.
TEST_F(UiCommandsTest, PrintUiListsActiveElementsWithPathsTextsAndButtons) {
    ASSERT_TRUE(Run("print-ui\n")) << err.str();
    EXPECT_EQ(out.str(),
              "ui\n"
              "  Canvas\n"
              "  Canvas/CoreGame\n"
              "  Canvas/CoreGame/StartButton [button]\n"
              "  Canvas/CoreGame/StartButton/Label \"Start\"\n"
              "  Canvas/CoreGame/Locked [button, not interactable]\n"
              "  Canvas/CoreGame/Icon <Coin>\n"
              "  Canvas/CoreGame/Plain\n"
              "  Canvas/CoreGame/Bar fill=0.25\n"
              "  Canvas/CoreGame/Faded alpha=0\n"
              "  Canvas/CoreGame/Under [button]\n"
              "  Canvas/Shade\n");
}

TEST_F(UiCommandsTest, TapClicksTheButtonAtThePath) {
    // No frames command follows the second tap, yet both clicks are counted by the time the script
    // returns.
    ASSERT_TRUE(Run("tap Canvas/CoreGame/StartButton\nframes 1\ntap Canvas/CoreGame/StartButton\n")) << err.str();
    EXPECT_EQ(starts, 2);
}

TEST_F(UiCommandsTest, TapThatCannotReachItsButtonStopsTheScript) {
    struct Case {
        const char* path;
        const char* error;
    };
    // Each path fails a different check, from finding the object to finding its button covered;
    // the last one fails at the root name already.
    const Case cases[] = {
        {"Canvas/CoreGame/Missing", "script:1: tap: no interface object at Canvas/CoreGame/Missing\n"},
        {"Canvas/CoreGame/Hidden", "script:1: tap: Canvas/CoreGame/Hidden is inactive\n"},
        {"Canvas/CoreGame/Icon", "script:1: tap: Canvas/CoreGame/Icon is not a button\n"},
        {"Canvas/CoreGame/Locked", "script:1: tap: Canvas/CoreGame/Locked is not interactable\n"},
        {"Canvas/CoreGame/Under", "script:1: tap: Canvas/CoreGame/Under is covered by Canvas/Shade\n"},
        {"Nowhere/Button", "script:1: tap: no interface object at Nowhere/Button\n"},
    };
    for (const auto& c : cases) {
        // The whole buffer is compared below, so the message of the previous case has to go first.
        err.str("");
        EXPECT_FALSE(Run(std::string("tap ") + c.path + "\nframes 1\n")) << c.path;
        EXPECT_EQ(err.str(), c.error);
    }
    EXPECT_EQ(starts, 0);
}

// A touch of the first finger as the game saw it at the start of a frame.
struct SeenTouch {
    engine::input::TouchPhase Phase;
    glm::vec2 Position;
};

// The input's frame start, the interface fed from it, then a game reader of the same frame.
struct UiCommandsInputTest : UiCommandsTest {
    engine::input::Input input;
    std::unique_ptr<engine::ui::EventSystem> events;
    std::vector<SeenTouch> seen;

    // Call it after StartApp and once per application, since the hooks belong to the current one.
    // They run in the order added: the input takes in its reports, the pointer feed reads them,
    // and the recorder sees the same frame. Without the pointer, touches reach the input but not
    // the interface.
    void Attach(bool pointer) {
        app->AddFrameStartHook([this] { input.BeginFrame(); });
        // Bound to this application's scenes, so it is made anew whenever the application is.
        events = std::make_unique<engine::ui::EventSystem>(app->Scenes());
        if (pointer) app->AddFrameStartHook([this] { engine::ui::FeedTouchPointer(*events, input); });
        app->AddFrameStartHook([this] {
            if (input.TouchCount() > 0) seen.push_back({input.GetTouch(0).Phase, input.GetTouch(0).Position});
        });
    }
    void TearDown() override {
        // Drops the application first, and with it the hooks that use the event system.
        UiCommandsTest::TearDown();
        events.reset();
    }
};

TEST_F(UiCommandsInputTest, ATapAtTheButtonsCentreReachesTheInterfaceAndTheInput) {
    Attach(true);
    // The second tap follows at once: the lifted finger of the first no longer counts as down.
    ASSERT_TRUE(Run("tap Canvas/CoreGame/StartButton\ntap Canvas/CoreGame/StartButton\n", &input)) << err.str();
    EXPECT_EQ(starts, 2);
    const glm::vec2 centre{360, 200};
    // Each tap takes two frames with a touch, one Began and one Ended, so two taps leave four
    // entries with Began at the even places.
    ASSERT_EQ(seen.size(), 4U);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].Phase, i % 2 == 0 ? engine::input::TouchPhase::Began : engine::input::TouchPhase::Ended) << i;
        EXPECT_EQ(seen[i].Position, centre) << i;
    }
}

TEST_F(UiCommandsInputTest, ATapThroughTheInputThatDoesNotClickStopsTheScript) {
    struct Case {
        const char* Name;
        bool Pointer;
        const char* Script;
        const char* Error;
    };
    // The number in a message is the script line of the tap: 3 after down and frames, 2 after down
    // alone.
    const Case cases[] = {
        {"the interface is not fed by the input", false, "tap Canvas/CoreGame/StartButton\n",
         "script:1: tap: Canvas/CoreGame/StartButton did not click\n"},
        {"a finger is already down", true, "down 10 10\nframes 1\ntap Canvas/CoreGame/StartButton\n",
         "script:3: tap: Canvas/CoreGame/StartButton cannot be tapped while a finger is down\n"},
        {"a finger down not yet seen by a frame", true, "down 10 10\ntap Canvas/CoreGame/StartButton\n",
         "script:2: tap: Canvas/CoreGame/StartButton cannot be tapped while a finger is down\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetUp runs once per test, not per case, so the application is replaced by hand.
        // Otherwise the hooks of earlier cases would pile up and BeginFrame would run more than
        // once a frame.
        TearDown();
        StartApp();
        // The input outlives the application, and a case that ends with its finger still down
        // would make the next tap fail for the wrong reason.
        input.Clear();
        err.str("");
        Attach(c.Pointer);
        EXPECT_FALSE(Run(c.Script, &input));
        EXPECT_EQ(err.str(), c.Error);
        EXPECT_EQ(starts, 0);
    }
}

} // namespace
