/*
 * Drives a source inside a real scene and engine, with a backend whose records of plays and stops
 * the tests can read. The fixture makes its engine the current one, and Frames moves the clock and
 * the scene together. Results are read from two sides: the backend's records and the source's own
 * IsPlaying.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioEngine;
using engine::audio::AudioSource;
using engine::audio::NullAudioBackend;

// Member order matters: the engine refers to the backend, and the scene with its sources is
// destroyed before both.
struct AudioSourceTest : testing::Test {
    NullAudioBackend backend;
    AudioEngine engine{backend};
    engine::scene::Scene scene{"Audio"};
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> click = std::make_shared<const AudioClip>(AudioClip{"Click", 0.5F, "Audio/click.wav"});

    void SetUp() override {
        AudioEngine::SetCurrent(&engine);
        engine::core::Time::Reset();
        scene.Awake();
        source = &scene.CreateObject("Player").AddComponent<AudioSource>();
        source->OutputGroup = "Sounds";
    }
    void TearDown() override {
        // Clears the current engine while the fixture's own still exists, so that no pointer to it
        // is left for later tests.
        AudioEngine::SetCurrent(nullptr);
        engine::core::Time::Reset();
    }
    // Real frames of 0.1 s; the time scale does not matter to sound.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::core::Time::BeginFrame(0.1F);
            scene.Update();
        }
    }
};

TEST_F(AudioSourceTest, OneShotIsRecordedWithItsGainAndPlaysForTheClipLength) {
    ASSERT_TRUE(engine.Mixer().SetFloat("MasterVolume", -20));
    source->Volume = 0.5F;
    source->PlayOneShot(click, 0.8F);
    ASSERT_EQ(backend.Played.size(), 1U);
    const auto& play = backend.Played.front();
    EXPECT_EQ(play.Clip, "Click");
    EXPECT_EQ(play.File, "Audio/click.wav") << "the output finds the sound through the clip itself";
    EXPECT_TRUE(play.OneShot);
    EXPECT_FLOAT_EQ(play.Volume, 0.4F);
    // -20 dB is a factor of 0.1, so 0.5 * 0.8 = 0.4 becomes 0.04; the Volume checked above leaves
    // the mixer out.
    EXPECT_NEAR(play.Gain, 0.04F, 1e-6);
    EXPECT_EQ(play.Group, "Sounds");
    engine::core::Time::SetTimeScale(0);
    // Four frames make 0.4 s of the 0.5 s clip; the fifth reaches its end.
    Frames(4);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrDisabled) {
    source->Clip = click;
    source->Loop = true;
    source->Play();
    // Two seconds, four times the clip's length.
    Frames(20);
    EXPECT_TRUE(source->IsPlaying());
    source->GetObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(backend.Stopped, std::vector<int>{source->GetSourceId()});
    source->Play(); // inactive: nothing
    EXPECT_EQ(backend.Played.size(), 1U);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(backend.Played.empty());
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
