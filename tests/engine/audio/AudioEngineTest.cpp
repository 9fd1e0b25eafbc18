#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioEngine;
using engine::audio::AudioSource;
using engine::audio::NullAudioBackend;

// A window plugs its sound device into the engine the game already set its volumes on: the mixer
// and the source ids carry on, only the output changes.
TEST(AudioEngine, AnotherBackendTakesTheSoundsWithTheSameMixerAndIds) {
    NullAudioBackend silent;
    NullAudioBackend device;
    AudioEngine engine{silent};
    AudioEngine::SetCurrent(&engine);
    engine::scene::Scene scene{"Audio"};
    scene.Awake();
    auto& source = scene.CreateObject("Player").AddComponent<AudioSource>();
    source.OutputGroup = "Sounds";
    const auto clip = std::make_shared<const AudioClip>(AudioClip{"Click", 0.5F, "Audio/click.wav"});

    source.PlayOneShot(clip);
    ASSERT_TRUE(engine.Mixer().SetFloat("MasterVolume", -20));
    engine.SetBackend(device);
    EXPECT_EQ(&engine.Backend(), &device);
    source.PlayOneShot(clip);
    source.Stop();

    ASSERT_EQ(silent.Played.size(), 1U);
    ASSERT_EQ(device.Played.size(), 1U);
    EXPECT_EQ(device.Played[0].SourceId, silent.Played[0].SourceId);
    EXPECT_NEAR(device.Played[0].Gain, 0.1F, 1e-6) << "the volume the game set still applies";
    EXPECT_EQ(device.Stopped, std::vector<int>{source.GetSourceId()});
    EXPECT_TRUE(silent.Stopped.empty());
    AudioEngine::SetCurrent(nullptr);
}

} // namespace
