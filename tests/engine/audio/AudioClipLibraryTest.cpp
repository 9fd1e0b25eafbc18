/*
 * Writes small JSON files into a temporary resources directory and checks that AudioClipLibrary
 * loads them, names each clip after its file and reports a bad one.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::audio::AudioClipLibrary;

struct AudioClipLibraryTest : testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tb-audio-clips-test";
    // An ofstream does not create directories, so Write depends on this one.
    void SetUp() override { std::filesystem::create_directories(root / "AudioClips"); }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // library reads it.
    void Write(const char* name, const char* json) { std::ofstream(root / "AudioClips" / name) << json; }
};

TEST_F(AudioClipLibraryTest, ClipsComeByNameFromTheResources) {
    Write("Click.json", R"({"Length": 0.25, "File": "click.wav"})");
    // A length alone is enough for a clip; File may be left out.
    Write("Music.json", R"({"Length": 60})");
    // Braces, because parentheses would turn this line into a function declaration.
    const AudioClipLibrary clips{engine::storage::Resources(root)};
    ASSERT_EQ(clips.Count(), 2U);
    const auto click = clips.Find("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->Length, 0.25F);
    EXPECT_EQ(click->File, "click.wav");
    EXPECT_EQ(clips.Find("Boom"), nullptr);
}

TEST_F(AudioClipLibraryTest, ABadClipNamesItsFile) {
    // Text where a number belongs: the error has to name both the file and the field.
    Write("Bad.json", R"({"Length": "long"})");
    try {
        const AudioClipLibrary clips{engine::storage::Resources(root)};
        FAIL() << "no error";
    } catch (const engine::storage::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Length"), std::string::npos) << e.what();
    }
}

} // namespace
