/*
 * Plays sound actions and scale pulses through the data objects that create them, then checks what
 * reached the sound backend and the target's transform. In each test a data object is built,
 * Create turns it into an action with the scene's provider, and Play starts it. Sounds are read
 * back from the backend's list of played clips; pulses move only as Frames advances the tweens, so
 * an expected scale depends on how many frames ran before it.
 */
#include "Common/ViewActions/ViewActions.h"

#include "ViewActionTestScene.h"

#include <memory>
#include <string>

namespace {

using namespace Common::ViewActions;
using Common::Formats::ScaleUpDataType;

struct PlaySoundActionTest : viewactiontest::ViewActionScene {};

TEST_F(PlaySoundActionTest, AKeyWinsOverTheClipAndNeitherPlaysNothing) {
    struct Case {
        const char* name;
        const char* key;
        bool clip;
        const char* played; // null: nothing
        float volume;
    };
    const Case cases[] = {{"key and clip", "ButtonClick", true, "Click", 1},
                          {"clip only", "", true, "Own", 0.5F},
                          {"unknown key", "Missing", true, nullptr, 0},
                          {"neither", "", false, nullptr, 0}};
    for (const auto& c : cases) {
        // The backend is shared by the cases, so what the previous case played has to go before
        // the counts below mean anything.
        backend.Clear();
        auto data = std::make_shared<PlaySound>(Common::Formats::SoundDataType(c.key));
        if (c.clip) {
            data->Clip = sounds->FindClip("Own");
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

struct ScaleUpActionTest : viewactiontest::ViewActionScene {
    [[nodiscard]] float Scale() const { return target->GetTransform().GetLocalScale().x; }
    static Common::Tweens::ScaleUpData Custom(bool ignoreTimeScale) {
        Common::Tweens::ScaleUpData data;
        data.To = glm::vec3(5);
        data.Ease = engine::tween::Ease::Linear;
        data.Time = 1;
        data.IsIgnoreTimeScale = ignoreTimeScale;
        return data;
    }
};

TEST_F(ScaleUpActionTest, APulseSnapsBackToTheStartScaleOnceItHasGrown) {
    target->GetTransform().SetLocalScale(glm::vec3(2));
    auto action = std::make_shared<ScaleUp>(target, Custom(false), tweens)->Create(*provider);
    // Moving the scale to 7 between Create and Play tells the two moments apart: the pulse must
    // start from 2, not from 7.
    target->GetTransform().SetLocalScale(glm::vec3(7));
    action->Play();
    EXPECT_FLOAT_EQ(Scale(), 2) << "a play starts from the scale recorded when the action was built";
    Frames(5);
    // Linear from 2 to 5 in 1 s: five frames reach the middle, 2 + 3 * 0.5 = 3.5, and the six
    // after them pass the end.
    EXPECT_NEAR(Scale(), 3.5F, 1e-3F);
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(ScaleUpActionTest, PressingALoopingPulseAgainRestartsItFromTheStartScale) {
    auto action = std::make_shared<ScaleUp>(target, ScaleUpDataType("Loop"), tweens)->Create(*provider);
    action->Play();
    Frames(15);
    EXPECT_NEAR(Scale(), 2.0F, 1e-3F) << "the loop repeats its grow step from the start scale";
    action->Play();
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(5);
    EXPECT_NEAR(Scale(), 2.0F, 1e-3F);
}

TEST_F(ScaleUpActionTest, OnlyAPulseThatIgnoresTimeScalePlaysWhilePaused) {
    for (const bool ignore : {false, true}) {
        target->GetTransform().SetLocalScale(glm::vec3(1));
        auto action = std::make_shared<ScaleUp>(target, Custom(ignore), tweens)->Create(*provider);
        action->Play();
        Frames(5, true);
        // From 1 to 5, half of the second gives 1 + 4 * 0.5 = 3; a pulse bound to the time scale
        // stays at 1.
        EXPECT_NEAR(Scale(), ignore ? 3.0F : 1.0F, 1e-3F) << ignore;
        // The pulse held by the pause is still unfinished and would otherwise carry over into the
        // next round on the same target.
        tweens.KillAll();
    }
}

TEST_F(ScaleUpActionTest, APulseWithoutATargetDoesNothing) {
    auto action = std::make_shared<ScaleUp>(nullptr, Custom(false), tweens)->Create(*provider);
    action->Play();
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
