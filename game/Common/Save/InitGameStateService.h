#pragma once
#include "Common/Save/AutoSaveController.h"
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"

#include "Infrastructure/AssetProvider.h"

#include "engine/app/Application.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Save {

// First at start: loads or makes the save record, brings it up to date and starts the auto-save.
class InitGameStateService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    // Where a stored record that cannot be read is kept, untouched, for a later look.
    static constexpr const char* UnreadableSaveKey = "game_state_save_unreadable";

    using Deps = engine::di::Deps<Infrastructure::AssetProvider, GameStateProvider, SaveService, SaveUpdaterService,
                                  engine::storage::PreferenceStore, engine::scene::SceneManager,
                                  engine::app::Application>;
    InitGameStateService(Infrastructure::AssetProvider& assetProvider, GameStateProvider& gameStateProvider,
                         SaveService& saveService, SaveUpdaterService& saveUpdaterService,
                         engine::storage::PreferenceStore& preferences, engine::scene::SceneManager& scenes,
                         engine::app::Application& application)
        : _assetProvider(assetProvider),
          _gameStateProvider(gameStateProvider),
          _saveService(saveService),
          _saveUpdaterService(saveUpdaterService),
          _preferences(preferences),
          _scenes(scenes),
          _application(application) {}

    void Initialize() override;
    // Unhooks the auto-save object, which outlives the project's services.
    void Dispose() override;

    // The live auto-save object; null before Initialize or once it is gone.
    [[nodiscard]] AutoSaveController* AutoSave() const { return _autoSaveController.Get(); }

private:
    // The stored record, or a new one when there is none or it cannot be read. A record with a few
    // unreadable values loads without them.
    std::unique_ptr<GameState> LoadGameState(std::vector<UnknownSaveKey>& unknownKeys);
    // Stores text under the first unreadable key that is free or already holds it; that key.
    std::string KeepAside(const std::string& text);
    void KeepUnreadable(const std::string& text, const std::string& problem);
    void KeepPartlyRead(const std::string& text, const std::vector<std::string>& problems);
    void CreateAutoSaveController();

    Infrastructure::AssetProvider& _assetProvider;
    GameStateProvider& _gameStateProvider;
    SaveService& _saveService;
    SaveUpdaterService& _saveUpdaterService;
    engine::storage::PreferenceStore& _preferences;
    engine::scene::SceneManager& _scenes;
    engine::app::Application& _application;
    engine::scene::Handle<AutoSaveController> _autoSaveController;
};

} // namespace Common::Save
