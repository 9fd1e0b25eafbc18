/*
 * Plays clips through the SDL backend on a silent device and reads back the volume each source
 * ends up with. The fixture writes one real tone file and opens the backend on that folder and a
 * mixer. Play starts a source, Update brings later mixer changes to the playing ones, and Stop
 * ends one. GetSourceVolume is the probe: 128 is full volume, 0 is playing but silent, and -1
 * means the source isn't playing.
 */
#include "frontend/SdlAudioBackend.h"
#include "frontend/ToneWav.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::audio::AudioPlay;
using engine::core::LogLevel;

// The backend on SDL's silent device, with a real tone file, a clip whose file is gone, one without
// a file and the game's mixer.
struct SdlAudioBackendTest : testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb-frontend-audio";
    // Declared before the backend, which keeps following this mixer after Open, so the mixer is
    // destroyed after it.
    engine::audio::AudioMixer mixer = engine::audio::AudioMixer::CreateDefault();
    std::unique_ptr<frontend::SdlAudioBackend> backend;

    void SetUp() override {
        // SDL picks its audio driver when audio is initialised, so this must come before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(dir / "Audio");
        const auto tone = frontend::MakeToneWav(440, 0.5F);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the backend opens.
        std::ofstream(dir / "Audio" / "Tone.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
        backend = frontend::SdlAudioBackend::Open(dir, mixer);
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override {
        backend.reset();
        std::filesystem::remove_all(dir);
    }

    // The clips' files, as the game's clip table gives them.
    static std::string FileOf(const std::string& clip) {
        if (clip == "Tone") return "Audio/Tone.wav";
        if (clip == "Lost") return "Audio/Lost.wav";
        return "";
    }

    // Looping by default keeps a short clip from running out before its volume is read.
    static AudioPlay Play(int source, const char* clip, const char* group = "", bool loop = true) {
        AudioPlay play;
        play.SourceId = source;
        play.Clip = clip;
        play.File = FileOf(clip);
        play.Group = group;
        play.Loop = loop;
        return play;
    }
};

TEST_F(SdlAudioBackendTest, MissingClipsAndFilesWarnOnceEachAndABeepPlaysInstead) {
    engine::core::RecordingLog log;
    backend->Play(Play(1, "Tone"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a real file plays quietly";
    // Six plays of two bad clips must leave two warnings, one for each clip.
    for (int i = 0; i < 3; ++i) {
        backend->Play(Play(2, "Lost"));
        backend->Play(Play(3, "Unknown"));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Lost.wav")) << "names the file";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Unknown\"")) << "names the clip";
    for (int source : {1, 2, 3}) EXPECT_EQ(backend->GetSourceVolume(source), 128) << "source " << source << " plays";
}

TEST_F(SdlAudioBackendTest, VolumesFollowTheMixersDecibelsWhileTheyPlay) {
    auto play = Play(1, "Tone", "Music");
    play.Volume = 0.5F;
    backend->Play(play);
    backend->Play(Play(2, "Tone", "Sounds"));
    // Half of the full 128; the mixer's group adds no change yet.
    EXPECT_EQ(backend->GetSourceVolume(1), 64);

    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -6));
    backend->Update();
    // Decibels become a factor of 10^(dB / 20): -6 gives about 0.501, and 64 * 0.501 rounds to 32.
    EXPECT_EQ(backend->GetSourceVolume(1), static_cast<int>(std::lround(64 * std::pow(10.0, -6.0 / 20))));
    EXPECT_EQ(backend->GetSourceVolume(2), 128) << "another group keeps its volume";

    // The master volume acts on both groups, and its lowest value means silence rather than a very
    // small volume.
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", engine::audio::AudioMixer::MinDecibels));
    backend->Update();
    EXPECT_EQ(backend->GetSourceVolume(1), 0);
    EXPECT_EQ(backend->GetSourceVolume(2), 0);

    backend->Stop(1);
    EXPECT_EQ(backend->GetSourceVolume(1), -1);
    EXPECT_EQ(backend->GetSourceVolume(2), 0) << "only the stopped source goes quiet";
}

} // namespace
