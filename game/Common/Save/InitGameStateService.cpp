#include "Common/Save/InitGameStateService.h"

#include "Common/Save/GameStateSerializer.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataError.h"
#include "engine/storage/PreferenceStore.h"

#include <utility>
#include <vector>

namespace Common::Save {

void InitGameStateService::Initialize() {
    std::vector<UnknownSaveKey> unknownKeys;
    _gameStateProvider.SetState(LoadGameState(unknownKeys));
    _saveUpdaterService.TryUpdateSave();
    // Only a newer build's record may hold keys that matter; an older one's extras are dropped.
    if (_gameStateProvider.State().GeneralState.CurrentSaveVersion > SaveUpdaterService::CurrentSaveVersion) {
        _saveService.KeepUnknownKeys(std::move(unknownKeys));
    }
    CreateAutoSaveController();
}

void InitGameStateService::Dispose() {
    if (auto* controller = _autoSaveController.Get()) {
        controller->Detach();
        controller->ClearContent();
    }
}

std::unique_ptr<GameState> InitGameStateService::LoadGameState(std::vector<UnknownSaveKey>& unknownKeys) {
    if (!_preferences.HasKey(SaveService::GameStateSaveKey)) return std::make_unique<GameState>();
    const std::string text = _preferences.GetString(SaveService::GameStateSaveKey);
    try {
        return GameStateSerializer::Read(text, &unknownKeys);
    } catch (const engine::storage::DataError& e) {
        KeepUnreadable(text, e.what());
        unknownKeys.clear();
        return std::make_unique<GameState>();
    }
}

void InitGameStateService::KeepUnreadable(const std::string& text, const std::string& problem) {
    // An earlier unreadable record is never overwritten: a later one goes under the next free key.
    std::string key = UnreadableSaveKey;
    for (int n = 2; _preferences.HasKey(key) && _preferences.GetString(key) != text; ++n) {
        key = std::string(UnreadableSaveKey) + "_" + std::to_string(n);
    }
    _preferences.SetString(key, text);
    _preferences.Flush();
    engine::core::Log::Error("The save record cannot be read (" + problem + "); it is kept under \"" + key +
                             "\" and a new record is started");
}

void InitGameStateService::CreateAutoSaveController() {
    if (_autoSaveController) return;
    AutoSaveController* controller = nullptr;
    const auto existing = _scenes.FindComponents<AutoSaveController>(true);
    if (!existing.empty()) {
        controller = existing.front();
    } else {
        auto& object = _scenes.GetPersistentScene().CreateObject(AutoSaveController::ObjectName);
        controller = &object.AddComponent<AutoSaveController>();
    }
    controller->SetContent(_saveService, _assetProvider);
    controller->Attach(_scenes, _application);
    _autoSaveController = engine::scene::Handle<AutoSaveController>(controller);
}

} // namespace Common::Save
