/*
 * Drives the music service with a real battle service and a scene, and checks which track it
 * reports as current. The service is given only the shared data and the battles, so the fixture
 * puts its scene data into the shared data first. A test then builds the music player and wakes
 * the scene, or leaves the player out, before it constructs and initializes the service. Battle
 * starts and ends reach the service through the battle service, except in the test without a
 * player.
 */
#include "Core/Musics/AutoBattleMusicService.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedData.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/Musics/RunMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Common::Ecs::Shared::CoreSceneData;

struct AutoBattleMusicServiceTest : testing::Test {
    engine::scene::Scene scene{"Gameplay"};
    CoreSceneData& sceneData = scene.CreateObject("SceneData").AddComponent<CoreSceneData>();
    Common::Ecs::Shared::SharedDataProvider shared;
    Core::AutoBattles::AutoBattleService battles;

    void SetUp() override {
        auto data = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
        data->SceneData = &sceneData;
        shared.SetSharedData(data);
    }
    // Reads the clip off the audio source itself, so a test can tell that the sound changed and
    // not just the reported name. A source without a clip gives an empty string. The player must
    // have been built before this is called.
    [[nodiscard]] std::string ClipName() const {
        const auto* source = sceneData.AutoBattleMusicPlayer()->Source();
        return source->Clip ? source->Clip->Name : std::string();
    }
};

TEST_F(AutoBattleMusicServiceTest, DefaultAtTheStartBattleDuringABattleAndDefaultAgainAfter) {
    Core::Musics::BuildRunMusicPlayer(scene, sceneData);
    scene.Awake();
    Core::Musics::AutoBattleMusicService service(shared, battles);
    EXPECT_EQ(service.CurrentMusicName(), "none");
    service.Initialize();
    EXPECT_EQ(service.CurrentMusicName(), "default");
    // Keeping the first clip's name spares the test an asset name and still proves that the same
    // clip comes back after the battle.
    const std::string defaultClip = ClipName();
    battles.StartBattle();
    EXPECT_EQ(service.CurrentMusicName(), "battle");
    EXPECT_NE(ClipName(), defaultClip);
    battles.EndBattle(false);
    EXPECT_EQ(service.CurrentMusicName(), "default");
    EXPECT_EQ(ClipName(), defaultClip);
    EXPECT_TRUE(sceneData.AutoBattleMusicPlayer()->Source()->Loop) << "music loops until switched";
}

// Once the scene disposes the service, a battle that still starts changes nothing.
TEST_F(AutoBattleMusicServiceTest, ADisposedServiceNoLongerFollowsTheBattle) {
    Core::Musics::BuildRunMusicPlayer(scene, sceneData);
    scene.Awake();
    Core::Musics::AutoBattleMusicService service(shared, battles);
    service.Initialize();
    service.Dispose();
    battles.StartBattle();
    EXPECT_EQ(service.CurrentMusicName(), "default");
}

TEST_F(AutoBattleMusicServiceTest, WithoutAPlayerTheRunStaysSilent) {
    Core::Musics::AutoBattleMusicService service(shared, battles);
    service.Initialize();
    // The handlers are called directly, so both run against scene data that has no player.
    service.OnBattleStarted();
    service.OnBattleEnded();
    EXPECT_EQ(service.CurrentMusicName(), "none");
}

TEST_F(AutoBattleMusicServiceTest, AStoppedSourceReportsNoMusic) {
    Core::Musics::BuildRunMusicPlayer(scene, sceneData);
    scene.Awake();
    Core::Musics::AutoBattleMusicService service(shared, battles);
    service.Initialize();
    // The source is stopped without telling the service, so the reported name has to follow the
    // source and not a remembered state.
    sceneData.AutoBattleMusicPlayer()->Source()->Stop();
    EXPECT_EQ(service.CurrentMusicName(), "none");
}

} // namespace
