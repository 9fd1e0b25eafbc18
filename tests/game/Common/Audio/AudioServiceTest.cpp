/*
 * Checks that the audio service turns the three mute flags of the current game state into mixer
 * volumes in decibels, 0 when a flag is clear and -80 when it is set. The fixture chains a state
 * provider, a null backend and an engine into the service. Tests change the shared state, run
 * Initialize or Tick, and read the result back from the mixer.
 */
#include "Common/Audio/AudioService.h"

#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Common::Audio::AudioService;

struct AudioServiceTest : testing::Test {
    Common::Save::GameStateProvider states;
    engine::audio::NullAudioBackend backend;
    engine::audio::AudioEngine audio{backend};
    AudioService service{states, audio};

    void SetUp() override { states.SetState(std::make_unique<Common::Save::GameState>()); }

    [[nodiscard]] float Volume(const char* parameter) const {
        float decibels = 1;
        EXPECT_TRUE(audio.Mixer().GetFloat(parameter, decibels)) << parameter;
        return decibels;
    }
};

TEST_F(AudioServiceTest, EachSwitchSilencesItsParameter) {
    struct Case {
        bool AudioOff, MusicOff, SoundsOff;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, true}, Case{true, true, true}}) {
        auto& general = states.State().GeneralState;
        general.AudioOff = c.AudioOff;
        general.MusicOff = c.MusicOff;
        general.SoundsOff = c.SoundsOff;
        service.Tick();
        EXPECT_FLOAT_EQ(Volume(AudioService::MASTER_KEY), c.AudioOff ? -80.0F : 0.0F);
        EXPECT_FLOAT_EQ(Volume(AudioService::MUSIC_KEY), c.MusicOff ? -80.0F : 0.0F);
        EXPECT_FLOAT_EQ(Volume(AudioService::SOUNDS_KEY), c.SoundsOff ? -80.0F : 0.0F);
    }
}

TEST_F(AudioServiceTest, StartAppliesTheRecordAndEveryTickWritesTheParametersAgain) {
    states.State().GeneralState.AudioOff = true;
    service.Initialize();
    EXPECT_FLOAT_EQ(Volume(AudioService::MASTER_KEY), -80.0F);
    // The Sounds group is silent although only the master flag is set, so its gain includes the
    // master level. The expected value is exactly 0, while a plain conversion of -80 dB would give
    // 0.0001.
    EXPECT_FLOAT_EQ(audio.Mixer().GetGroupGain("Sounds"), 0.0F);

    states.State().GeneralState.AudioOff = false;
    // SoundsOff has not changed since Initialize, so a service that wrote on changes alone would
    // leave -20 here.
    ASSERT_TRUE(audio.Mixer().SetFloat(AudioService::SOUNDS_KEY, -20));
    service.Tick();
    EXPECT_FLOAT_EQ(Volume(AudioService::MASTER_KEY), 0.0F);
    EXPECT_FLOAT_EQ(Volume(AudioService::SOUNDS_KEY), 0.0F);
    EXPECT_FLOAT_EQ(audio.Mixer().GetGroupGain("Sounds"), 1.0F);
}

} // namespace
