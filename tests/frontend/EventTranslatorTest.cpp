/*
 * Feeds hand-made SDL events to an EventTranslator and checks what reaches the Input and the
 * Application. Mouse and finger events become touches in the game's own coordinates, key events
 * become debug keys, and window and quit events become notices or a quit request. The fixture's
 * helpers build one event each and pass it straight to the translator, so no real window is
 * needed. Touches and keys are read only after BeginFrame, while notices are collected as they are
 * sent.
 */
#include "frontend/EventTranslator.h"
#include "frontend/KeyMap.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::app::AppNotice;
using engine::input::Key;
using engine::input::TouchPhase;

// A 360 x 640 game in an 800 x 1280 window: twice the size, with 40-pixel bars left and right.
struct EventTranslatorTest : testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-frontend-events";
    std::unique_ptr<engine::app::Application> application;
    engine::input::Input input;
    std::unique_ptr<frontend::EventTranslator> translator;
    std::vector<AppNotice> notices;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        engine::app::ApplicationOptions options;
        options.DataDir = dir;
        options.ResourcesDir = dir;
        application = std::make_unique<engine::app::Application>(options);
        static_cast<void>(application->OnNotice.Connect([this](AppNotice notice) { notices.push_back(notice); }));
        translator = std::make_unique<frontend::EventTranslator>(*application, input, frontend::Letterbox(360, 640, 800, 1280));
        translator->SetWindowSize(800, 1280);
    }
    void TearDown() override {
        // The translator was built on the application, so it goes first.
        translator.reset();
        application.reset();
        std::filesystem::remove_all(dir);
    }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so only the member that belongs to the event type may be filled
        // in.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
            event.button.which = which;
        }
        translator->Handle(event);
    }
    void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        translator->Handle(event);
    }
    // SDL sends further key down events while a key is held and marks them with a repeat other
    // than zero.
    void KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        translator->Handle(event);
    }
};

TEST_F(EventTranslatorTest, TheLeftButtonIsTheFirstFingerAtTheGamesScreenPoint) {
    // The 40-pixel bar is taken off and the rest halved: x is (440 - 40) / 2 = 200. Window y
    // counts down and game y counts up, so y is 640 - 880 / 2 = 200.
    Mouse(SDL_MOUSEBUTTONDOWN, 440, 880);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).FingerId, frontend::EventTranslator::MouseFinger);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(200, 200));

    Mouse(SDL_MOUSEMOTION, 460, 860);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(210, 210));

    // Unclamped, x would be (10 - 40) / 2 = -15. A finger that is already down is still released
    // over a bar, whereas a press there is ignored.
    Mouse(SDL_MOUSEBUTTONUP, 10, 860);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(0, 210)) << "released over a bar: the picture's edge";
}

TEST_F(EventTranslatorTest, PressesThatAreNotTheGamesFingerAreIgnored) {
    struct Case {
        const char* name;
        int x, y;
        Uint8 button;
        Uint32 which;
    };
    // The bar is 40 wide, so x 20 lies on it. SDL_TOUCH_MOUSEID marks mouse events that SDL makes
    // from touches; taking them as well would count one finger twice.
    const Case cases[] = {
        {"on the bar beside the picture", 20, 600, SDL_BUTTON_LEFT, 0},
        {"the right button", 400, 600, SDL_BUTTON_RIGHT, 0},
        {"a touch screen's copy of its finger", 400, 600, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID},
    };
    for (const auto& c : cases) {
        Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y, c.button, c.which);
        // Moves onto the picture with no release in between: had the press been taken, a touch
        // would show up now.
        Mouse(SDL_MOUSEMOTION, 400, 400, 0, c.which);
        input.BeginFrame();
        EXPECT_EQ(input.TouchCount(), 0) << c.name;
    }
    Mouse(SDL_MOUSEMOTION, 400, 400);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0) << "a mouse moving with no button down";
}

TEST_F(EventTranslatorTest, TouchScreenFingersTakeTheIdsAfterTheMouse) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    // SDL's finger ids can be any number. The game gets small ones instead, here 1, as the mouse
    // holds the id before it.
    down.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window: 0.5 of 800 is 400, so x is (400 - 40)
    // / 2 = 180, and 0.25 of 1280 is 320, so y is 640 - 320 / 2 = 480.
    down.tfinger.x = 0.5F;
    down.tfinger.y = 0.25F;
    translator->Handle(down);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).FingerId, 1);
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(180, 480));

    // Copied from the press so that the finger id matches; the id is what ties a release to its
    // touch.
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    translator->Handle(up);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
}

TEST_F(EventTranslatorTest, WindowStatesBecomeTheApplicationsNotices) {
    // Held through the window events below, to show what losing the focus does to a finger that is
    // down.
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 600);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_RESTORED);
    // Seven events give four notices: the second focus loss and the second restore change nothing,
    // so they are not passed on.
    EXPECT_EQ(notices, (std::vector<AppNotice>{AppNotice::FocusLost, AppNotice::Paused, AppNotice::Resumed,
                                               AppNotice::FocusGained}))
        << "each change once";
    // The press and its cancel both came before any frame. The first frame shows the press, and
    // the second the cancel.
    input.BeginFrame();
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Canceled) << "the press was taken away with the focus";

    // Losing focus or being minimised does not ask the application to quit; the quit event does.
    EXPECT_FALSE(application->IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    translator->Handle(quit);
    EXPECT_TRUE(application->IsQuitRequested());
}

TEST_F(EventTranslatorTest, KeysBecomeDebugKeysWithoutRepeats) {
    KeyEvent(SDL_KEYDOWN, SDLK_F5);
    // Caps Lock has no debug key, so it is dropped and leaves the F5 press as it was.
    KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::F5));
    KeyEvent(SDL_KEYDOWN, SDLK_F5, 1);
    input.BeginFrame();
    // GetKeyDown holds only for the frame of the press, while GetKey stays true until the release.
    EXPECT_FALSE(input.GetKeyDown(Key::F5)) << "a held key's repeats are no new presses";
    EXPECT_TRUE(input.GetKey(Key::F5));
    KeyEvent(SDL_KEYUP, SDLK_F5);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::F5));
}

TEST(KeyMap, SdlKeysMapOntoTheDebugKeys) {
    struct Case {
        SDL_Keycode code;
        std::optional<Key> key;
    };
    // Several SDL keys may share one debug key, as keypad Enter does with Return. The equals key
    // stands for Plus, and a key with no counterpart gives an empty result.
    const Case cases[] = {
        {SDLK_a, Key::A},          {SDLK_z, Key::Z},           {SDLK_0, Key::Alpha0},
        {SDLK_9, Key::Alpha9},     {SDLK_F1, Key::F1},         {SDLK_F12, Key::F12},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_KP_ENTER, Key::Return}, {SDLK_EQUALS, Key::Plus},
        {SDLK_RALT, Key::RightAlt}, {SDLK_CAPSLOCK, std::nullopt}, {SDLK_F13, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::KeyFromSdl(c.code), c.key) << SDL_GetKeyName(c.code);
}

} // namespace
