/*
 * Builds the object that holds the run's audio source and music player, and registers the player
 * on the scene data. It starts no clip itself; that is left to the player's own methods.
 */
#include "Core/Musics/RunMusic.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Core/Musics/AutoBattleMusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Core::Musics {

void BuildRunMusicPlayer(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData) {
    auto& object = scene.CreateObject("AutoBattleMusicPlayer");
    auto& source = object.AddComponent<engine::audio::AudioSource>();
    // Set on the source because the player only swaps the clip and restarts it; without this a
    // tune would end after one pass.
    source.Loop = true;
    source.Volume = 0.5F;
    source.OutputGroup = "Music";
    // Both tunes are eight-second loops made for the run.
    auto defaultClip = std::make_shared<const engine::audio::AudioClip>(
        engine::audio::AudioClip{"RunMusicDefault", 8, "Audio/music_default.wav"});
    auto battleClip = std::make_shared<const engine::audio::AudioClip>(
        engine::audio::AudioClip{"RunMusicBattle", 8, "Audio/music_battle.wav"});
    // The source has to exist first, as the player is given its address.
    auto& player = object.AddComponent<AutoBattleMusicPlayer>(std::move(defaultClip), std::move(battleClip), &source);
    sceneData.SetAutoBattleMusicPlayer(&player);
}

} // namespace Core::Musics
