/*
 * Drives the sounds factory from request to backend and checks what was played, how its pool of
 * players grows and refills, and how delays follow game time. The fixture wires the factory to
 * test assets, a coroutine runner, a scene manager and a null backend that records plays in its
 * Played list. A request may play at once or wait, and finished players go back to the pool as
 * Step advances time, scenes and routines. The last test uses the factory inside a full
 * application.
 */
#include "Common/Audio/SoundsFactory.h"

#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using Common::Audio::AudioSettings;
using Common::Audio::CustomSoundData;
using Common::Audio::SoundData;
using Common::Audio::SoundsFactory;
using Common::Formats::SoundDataType;

// Forwards to a RoutineRunner that it does not own, which lets Step decide when started routines
// advance. The runner must outlive this adapter, so the fixture declares it first.
class TestCoroutines final : public Infrastructure::ICoroutineRunner {
public:
    explicit TestCoroutines(engine::core::RoutineRunner& runner) : _runner(runner) {}
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return _runner.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { _runner.Stop(handle); }

private:
    engine::core::RoutineRunner& _runner;
};

struct SoundsFactoryTest : testing::Test {
    engine::storage::Resources resources{std::string(TB_TEST_DATA_DIR) + "/game/assets"};
    Infrastructure::AssetProvider assets{resources};
    engine::core::RoutineRunner runner;
    TestCoroutines coroutines{runner};
    engine::audio::NullAudioBackend backend;
    engine::audio::AudioEngine audio{backend};
    engine::scene::SceneManager scenes;
    SoundsFactory factory{assets, coroutines, scenes};

    void SetUp() override {
        engine::core::Time::Reset();
        // The current engine is a global pointer to a fixture member. TearDown resets it before
        // the members are destroyed, otherwise it would dangle into the next test.
        engine::audio::AudioEngine::SetCurrent(&audio);
        factory.Initialize();
    }
    void TearDown() override {
        engine::audio::AudioEngine::SetCurrent(nullptr);
        engine::core::Time::Reset();
    }

    // Runs one frame in a fixed order: the clock moves first, so that the scenes and routines
    // updated after it see the new delta, and EndFrame closes the frame. The delta is unscaled, so
    // at a time scale of 0 game time stands still however many steps run.
    void Step(float delta = 0.1F) {
        engine::core::Time::BeginFrame(delta);
        scenes.UpdateScenes();
        runner.Tick();
        scenes.EndFrame();
    }
    void Steps(int count, float delta = 0.1F) {
        for (int i = 0; i < count; ++i) Step(delta);
    }
    [[nodiscard]] size_t PlayerCount() const { return factory.PoolObject()->GetChildren().size(); }
};

TEST_F(SoundsFactoryTest, PoolReusesItsPlayersAndMakesOneMoreOnlyWhenAllPlay) {
    ASSERT_NE(factory.PoolObject(), nullptr);
    EXPECT_EQ(factory.IdleCount(), 5U);
    EXPECT_EQ(PlayerCount(), 5U);
    for (const auto& player : factory.PoolObject()->GetChildren()) EXPECT_FALSE(player->IsActiveSelf());

    // Five requests use up the idle players and the sixth finds none, so the pool grows by one. No
    // Step runs in between, so no player can be returned early.
    for (int i = 0; i < 6; ++i) factory.CreateSound(SoundDataType("ButtonClick"));
    ASSERT_EQ(backend.Played.size(), 6U);
    EXPECT_EQ(backend.Played[0].Clip, "Click");
    EXPECT_FLOAT_EQ(backend.Played[0].Volume, 0.5F);
    EXPECT_EQ(backend.Played[0].Group, "Sounds");
    EXPECT_EQ(factory.PlayingCount(), 6U);
    EXPECT_EQ(PlayerCount(), 6U);

    // The clip lasts 0.2 s of game time.
    Steps(4);
    // Four steps cover 0.4 s, twice the clip's length. The sixth player stays in the pool after
    // its sound, so the next six requests need no new one.
    EXPECT_EQ(factory.PlayingCount(), 0U);
    EXPECT_EQ(factory.IdleCount(), 6U);
    for (int i = 0; i < 6; ++i) factory.CreateSound(SoundDataType("ButtonClick"));
    EXPECT_EQ(PlayerCount(), 6U);
    EXPECT_EQ(backend.Played.size(), 12U);
}

TEST_F(SoundsFactoryTest, EachKindOfRequestPlaysItsSoundOrNothing) {
    // The type resolves to Boom at 1.0 and the clip would give Click at 0.3, so the result shows
    // which of the two the factory used.
    CustomSoundData typeAndClip;
    typeAndClip.DataType = SoundDataType("Explosion");
    typeAndClip.Data = SoundData{"Click", AudioSettings(0.3F, 0)};
    CustomSoundData ownClip;
    ownClip.DataType = SoundDataType();
    ownClip.Data = SoundData{"Click", AudioSettings(0.3F, 0)};
    CustomSoundData nothing;
    nothing.DataType = SoundDataType();
    CustomSoundData unknownClip;
    unknownClip.Data = SoundData{"NoSuchClip", AudioSettings()};

    struct Case {
        const char* Name;
        std::function<void()> Request;
        std::optional<std::string> Clip;
        float Volume;
    };
    // Requests that lead to no clip are expected to end quietly, without a play or a log entry.
    // The cast gives the null case the CustomSoundData pointer type and so selects that overload.
    const Case cases[] = {
        {"configured type", [&] { factory.CreateSound(SoundDataType("ButtonClick")); }, "Click", 0.5F},
        {"type without an entry", [&] { factory.CreateSound(SoundDataType("NoSuchSound")); }, std::nullopt, 0},
        {"empty type", [&] { factory.CreateSound(SoundDataType()); }, std::nullopt, 0},
        {"type wins over clip", [&] { factory.CreateSound(&typeAndClip); }, "Boom", 1.0F},
        {"own clip", [&] { factory.CreateSound(&ownClip); }, "Click", 0.3F},
        {"empty type and no clip", [&] { factory.CreateSound(&nothing); }, std::nullopt, 0},
        {"clip not in the table", [&] { factory.CreateSound(&unknownClip); }, std::nullopt, 0},
        {"missing data", [&] { factory.CreateSound(static_cast<const CustomSoundData*>(nullptr)); }, std::nullopt, 0},
        {"direct clip", [&] { factory.CreateSound(factory.FindClip("Boom"), AudioSettings(0.7F, 0)); }, "Boom", 0.7F},
    };
    for (const Case& c : cases) {
        engine::core::RecordingLog log;
        backend.Clear();
        c.Request();
        if (c.Clip) {
            ASSERT_EQ(backend.Played.size(), 1U) << c.Name;
            EXPECT_EQ(backend.Played[0].Clip, *c.Clip) << c.Name;
            EXPECT_FLOAT_EQ(backend.Played[0].Volume, c.Volume) << c.Name;
        } else {
            EXPECT_TRUE(backend.Played.empty()) << c.Name;
        }
        EXPECT_TRUE(log.Entries().empty()) << c.Name;
    }
}

TEST_F(SoundsFactoryTest, DelayedSoundWaitsOnGameTimeAndAPositionalOnePlaysAtItsPoint) {
    engine::core::Time::SetTimeScale(0);
    // The delay is 0.5 s. At time scale 0, 20 steps pass 2 s of unscaled time and play nothing. At
    // scale 1, four steps reach 0.4 s, still short, and three more reach 0.7 s, past the delay.
    factory.CreateSound(SoundDataType("Explosion"), glm::vec3(1, 2, 3), 0.5F);
    Steps(20);
    EXPECT_TRUE(backend.Played.empty());

    engine::core::Time::SetTimeScale(1);
    Steps(4);
    EXPECT_TRUE(backend.Played.empty());
    Steps(3);
    ASSERT_EQ(backend.Played.size(), 1U);
    EXPECT_EQ(backend.Played[0].Clip, "Boom");
    ASSERT_TRUE(backend.Played[0].Position.has_value());
    EXPECT_EQ(*backend.Played[0].Position, glm::vec3(1, 2, 3));
}

TEST_F(SoundsFactoryTest, PlayersOutliveTheSceneThatWasCurrentWhenTheyWereMade) {
    scenes.RegisterBuilder("Entry", [](engine::scene::Scene&) {});
    scenes.RegisterBuilder("Lobby", [](engine::scene::Scene&) {});
    scenes.LoadScene("Entry");
    // This second factory builds its pool while Entry is the current scene. If its players
    // belonged to that scene, they would go away with it when Lobby is loaded.
    SoundsFactory madeInEntry(assets, coroutines, scenes);
    madeInEntry.Initialize();
    scenes.LoadScene("Lobby");
    Step();
    ASSERT_NE(madeInEntry.PoolObject(), nullptr);
    EXPECT_EQ(madeInEntry.PoolObject()->GetChildren().size(), 5U);
    for (int i = 0; i < 5; ++i) madeInEntry.CreateSound(SoundDataType("ButtonClick"));
    EXPECT_EQ(backend.Played.size(), 5U);
    EXPECT_EQ(madeInEntry.PoolObject()->GetChildren().size(), 5U);
    EXPECT_EQ(madeInEntry.IdleCount(), 0U);
}

TEST(SoundsFactoryInGame, PreMadePlayersSurviveTheSwitchOutOfTheEntrySceneAndTheSwitchDrivesTheMixer) {
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-sounds-factory-test";
    // A failed ASSERT returns from the test before the removal at the end, so files from such a
    // run may still be here and could leak into this one.
    std::filesystem::remove_all(dataDir);
    {
        // The inner block destroys the application before its data directory is removed and the
        // clock is reset.
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::LoadingSceneName);
        // 120 frames of 1/60 s give the loading scene 2 s to hand over. The next check stops the
        // test if that scene is still active, because the pool would then not have gone through a
        // scene switch.
        for (int i = 0; i < 120; ++i) app.RunFrame(1.0F / 60.0F);
        ASSERT_NE(app.Scenes().GetActiveSceneName(), Scenes::LoadingSceneName);

        auto& factory = app.GetProjectContainer()->Resolve<SoundsFactory>();
        ASSERT_NE(factory.PoolObject(), nullptr);
        EXPECT_EQ(factory.IdleCount(), 5U);
        for (int i = 0; i < 5; ++i) factory.CreateSound(SoundDataType("ButtonClick"));
        EXPECT_EQ(factory.PoolObject()->GetChildren().size(), 5U);
        EXPECT_EQ(factory.PlayingCount(), 5U);

        // The record's switch reaches the mixer at the project's next tick.
        app.GetProjectContainer()->Resolve<Common::Save::GameStateProvider>().State().GeneralState.AudioOff = true;
        app.RunFrame(1.0F / 60.0F);
        float master = 0;
        ASSERT_TRUE(
            app.GetProjectContainer()->Resolve<engine::audio::AudioEngine>().Mixer().GetFloat("MasterVolume", master));
        EXPECT_FLOAT_EQ(master, -80.0F);
    }
    std::filesystem::remove_all(dataDir);
    engine::core::Time::Reset();
}

} // namespace
