#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Musics/AutoBattleMusicPlayer.h"

#include "engine/core/Signal.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"

#include <string_view>

namespace Core::AutoBattles {
class AutoBattleService;
}

namespace Core::Musics {

// Plays the run's default music from the scene's start and the battle music while an auto battle
// runs. A scene without a music player stays silent.
class AutoBattleMusicService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, AutoBattles::AutoBattleService>;
    AutoBattleMusicService(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                           AutoBattles::AutoBattleService& autoBattleService);

    void Initialize() override;
    // The battle's notices stop here.
    void Dispose() override;
    // The auto battle's start and end notices.
    void OnBattleStarted();
    void OnBattleEnded();

    // "default", "battle" or "none", as the headless run report prints it.
    [[nodiscard]] std::string_view CurrentMusicName() const;

private:
    [[nodiscard]] AutoBattleMusicPlayer* Player() const;

    Common::Ecs::Shared::CoreSceneData* _sceneData = nullptr;
    engine::core::ScopedConnection _battleStarted;
    engine::core::ScopedConnection _battleEnded;
};

} // namespace Core::Musics
