/*
 * Pins the mixer's decibel scale, the way each volume parameter of the default mixer reaches the
 * gains of its groups, and what unknown names give.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::audio::AudioMixer;

TEST(AudioMixer, DecibelsToLinear) {
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToLinear(0), 1);
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(-20), 0.1F, 1e-6);
    // Gain is 10^(dB/20), so -20 dB above gives 0.1. By the same formula -80 dB would give 0.0001,
    // yet exactly 0 is expected: the scale is cut to silence there.
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToLinear(-80), 0);
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToLinear(-200), 0);
}

TEST(AudioMixer, TheGameSwitchesSilenceTheirGroups) {
    struct Case {
        const char* parameter;
        float music;
        float sounds;
    };
    const Case cases[] = {{"MasterVolume", 0, 0}, {"MusicVolume", 0, 1}, {"SoundsVolume", 1, 0}};
    for (const auto& c : cases) {
        AudioMixer mixer = AudioMixer::CreateDefault();
        ASSERT_TRUE(mixer.SetFloat(c.parameter, -80)) << c.parameter;
        float value = 0;
        ASSERT_TRUE(mixer.GetFloat(c.parameter, value));
        EXPECT_FLOAT_EQ(value, -80);
        EXPECT_FLOAT_EQ(mixer.GetGroupGain("Music"), c.music) << c.parameter;
        EXPECT_FLOAT_EQ(mixer.GetGroupGain("Sounds"), c.sounds) << c.parameter;
    }
}

TEST(AudioMixer, UnknownNamesAreReportedOrPassThrough) {
    AudioMixer mixer = AudioMixer::CreateDefault();
    float value = 5;
    EXPECT_FALSE(mixer.SetFloat("Volume", 0));
    EXPECT_FALSE(mixer.GetFloat("Volume", value));
    // A failed read must leave the caller's variable as it was.
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(mixer.GetGroupGain("Nowhere"), 1);
    EXPECT_THROW(mixer.AddGroup("Music", "Master"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Voice", "Nowhere"), std::invalid_argument);
}

} // namespace
