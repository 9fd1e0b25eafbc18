/*
 * Checks which sound a PlaySound description plays when it has a key, a clip, both or neither.
 * Each case builds the data, creates an action from it with the services provider, plays it once
 * and reads what the silent backend recorded.
 */
#include "Common/ViewActions/PlaySoundAction.h"

#include "ViewActionTestScene.h"

#include <memory>
#include <string>

namespace {

using namespace Common::ViewActions;

struct PlaySoundActionTest : viewactiontest::ViewActionScene {};

TEST_F(PlaySoundActionTest, AKeyWinsOverTheClipAndNeitherPlaysNothing) {
    struct Case {
        const char* name;
        const char* key;
        bool clip;
        const char* played; // null: nothing
        float volume;
    };
    // An unknown key plays nothing even though a clip is set: the clip counts only when no key is
    // given.
    const Case cases[] = {{"key and clip", "ButtonClick", true, "Click", 1},
                          {"clip only", "", true, "Own", 0.5F},
                          {"unknown key", "Missing", true, nullptr, 0},
                          {"neither", "", false, nullptr, 0}};
    for (const auto& c : cases) {
        backend.Clear();
        auto data = std::make_shared<PlaySound>(Common::Formats::SoundDataType(c.key));
        if (c.clip) {
            data->Clip = sounds->FindClip("Own");
            // Half volume marks the clip's own settings; the first row expects 1, so they must not
            // affect a sound chosen by key.
            data->AudioSettings = Common::Audio::AudioSettings(0.5F, 0);
        }
        auto action = data->Create(*provider);
        action->Play();
        if (c.played == nullptr) {
            EXPECT_TRUE(backend.Played.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(backend.Played.size(), 1U) << c.name;
        EXPECT_EQ(backend.Played[0].Clip, c.played) << c.name;
        EXPECT_FLOAT_EQ(backend.Played[0].Volume, c.volume) << c.name;
        EXPECT_FALSE(backend.Played[0].Position.has_value()) << c.name;
    }
}

} // namespace
