/*
 * Switches the scene's music player between its default and battle clips as auto battles start and
 * end. The constructor finds the scene data and subscribes to the battle signals, Initialize
 * starts the default clip, and Dispose ends the subscriptions.
 */
#include "Core/Musics/AutoBattleMusicService.h"

#include "Core/AutoBattles/AutoBattleService.h"

namespace Core::Musics {

AutoBattleMusicService::AutoBattleMusicService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                                               AutoBattles::AutoBattleService& autoBattleService) {
    if (const auto* shared = sharedDataProvider.GetSharedData()) {
        // Scene data of another type gives null here, and each later switch then does nothing.
        _sceneData = dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData);
    }
    _battleStarted = autoBattleService.OnBattleStarted.Connect([this] { OnBattleStarted(); });
    _battleEnded = autoBattleService.OnBattleEnded.Connect([this] { OnBattleEnded(); });
}

void AutoBattleMusicService::Dispose() {
    _battleStarted.Disconnect();
    _battleEnded.Disconnect();
}

// Looked up for each use, so a player set on the scene data after this service was built is still
// found.
AutoBattleMusicPlayer* AutoBattleMusicService::Player() const {
    return _sceneData != nullptr ? _sceneData->AutoBattleMusicPlayer() : nullptr;
}

void AutoBattleMusicService::Initialize() {
    if (auto* player = Player()) player->PlayDefaultClip();
}

void AutoBattleMusicService::OnBattleStarted() {
    if (auto* player = Player()) player->PlayBattleClip();
}

void AutoBattleMusicService::OnBattleEnded() {
    if (auto* player = Player()) player->PlayDefaultClip();
}

// A missing player and a source that has stopped both come out as "none", whichever clip was set
// last.
std::string_view AutoBattleMusicService::CurrentMusicName() const {
    const auto* player = Player();
    switch (player != nullptr ? player->CurrentTrack() : AutoBattleMusicPlayer::Track::None) {
    case AutoBattleMusicPlayer::Track::Default: return "default";
    case AutoBattleMusicPlayer::Track::Battle: return "battle";
    case AutoBattleMusicPlayer::Track::None: break;
    }
    return "none";
}

} // namespace Core::Musics
