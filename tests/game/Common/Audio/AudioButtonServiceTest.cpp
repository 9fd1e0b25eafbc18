/*
 * Drives the audio toggle of a pause window the way a frame does: the engine button is clicked,
 * the AudioButton remembers it, and the service's Tick() applies it to AudioOff in the save state
 * and updates the view. The window is registered as a prefab with the UI test scene and created
 * when a test asks for it with Get(). Clicks therefore have no effect on the save state until the
 * next Tick().
 */
#include "Common/Audio/AudioButtonService.h"

#include "Common/Audio/AudioButton.h"
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"

#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Common::Audio::AudioButton;

// A pause window with its audio toggle, as the run's pause window carries one.
class PauseWindow final : public ::UI::UIComponent, public Common::Audio::IAudioButtonHolder {
public:
    [[nodiscard]] bool IsPopup() const override { return true; }
    // Button is null until the prefab builder below has set it, so call this only on a window made
    // from that prefab.
    [[nodiscard]] AudioButton& GetAudioButton() const override { return *Button; }
    AudioButton* Button = nullptr;
};

struct AudioButtonServiceTest : testing::Test {
    testing_ui::UITestScene ui;
    Common::Save::GameStateProvider states;
    std::unique_ptr<Common::Audio::AudioButtonService> service;

    void SetUp() override {
        // AudioOff lives in this record, so it has to be there before the service ticks or
        // AudioOff() is read.
        states.SetState(std::make_unique<Common::Save::GameState>());
        service = std::make_unique<Common::Audio::AudioButtonService>(ui.Service(), states);
        ui.uiMain->AddPrefab<PauseWindow>("LevelPauseWindow", [](engine::scene::SceneObject& root) {
            auto& window = root.AddComponent<PauseWindow>();
            auto& toggle = root.CreateChild("AudioButton");
            auto& button = toggle.AddComponent<engine::ui::Button>();
            auto& mute = toggle.CreateChild("Mute");
            auto& unmute = toggle.CreateChild("Unmute");
            window.Button = &toggle.AddComponent<AudioButton>();
            // Setup takes the button and both icons, so the three objects are created first.
            window.Button->Setup(&button, &mute, &unmute);
        });
    }

    [[nodiscard]] bool AudioOff() const { return states.State().GeneralState.AudioOff; }
};

TEST_F(AudioButtonServiceTest, ClicksOfOneFrameToggleOnceAndTheViewFollows) {
    auto& window = ui.Service().Get<PauseWindow>();
    auto* button =
        window.GetObject().GetTransform().Find("AudioButton")->GetObject().GetComponent<engine::ui::Button>();
    auto* mute = &window.GetTransform().Find("AudioButton/Mute")->GetObject();
    auto* unmute = &window.GetTransform().Find("AudioButton/Unmute")->GetObject();

    // A tick without a click brings the view in line with the saved state: audio on shows Unmute
    // and hides Mute.
    service->Tick();
    EXPECT_FALSE(AudioOff());
    EXPECT_FALSE(mute->IsActiveSelf());
    EXPECT_TRUE(unmute->IsActiveSelf());

    // Two clicks before one tick count as one. If they were counted singly, they would cancel out
    // and AudioOff would still be false.
    ASSERT_TRUE(button->Click());
    ASSERT_TRUE(button->Click());
    service->Tick();
    EXPECT_TRUE(AudioOff());
    // The tick clears the flag; left set, it would flip the audio again on the following tick.
    EXPECT_FALSE(window.GetAudioButton().WasButtonClicked);
    EXPECT_TRUE(mute->IsActiveSelf());
    EXPECT_FALSE(unmute->IsActiveSelf());

    button->Click();
    service->Tick();
    EXPECT_FALSE(AudioOff());
}

TEST_F(AudioButtonServiceTest, WithoutAnOpenToggleNothingChanges) {
    // No window has been made yet, so the service finds no toggle to ask.
    service->Tick();
    EXPECT_FALSE(AudioOff());
    auto& window = ui.Service().Get<PauseWindow>();
    auto* button = window.GetTransform().Find("AudioButton")->GetObject().GetComponent<engine::ui::Button>();
    button->Click();
    // Hidden between click and tick: the pending click is not applied, because the service looks
    // at open windows.
    window.Hide();
    service->Tick();
    EXPECT_FALSE(AudioOff());
    // The toggle lets go of its button when it goes.
    ui.Steps(5);
    EXPECT_EQ(ui.Service().OpenUI().size(), 0U);
}

} // namespace
