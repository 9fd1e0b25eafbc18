/*
 * Turns the stored save text into the live record at start and hooks up the object that saves it
 * from then on. Loading always ends with a usable record: text that is missing, of the wrong kind
 * or unparsable gives a default one, and damaged text is first copied under a separate key. The
 * record must be in the provider before the version check or any save, because both reach it
 * through there.
 */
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
    // Needs the record set above, since the updater asks the provider for it and that throws while
    // empty. A version of 0 or less becomes 1 here, so such a record does not count as newer
    // below.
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
    if (const std::string kind = _preferences.ValueKind(SaveService::GameStateSaveKey); kind != "string") {
        // Not the record's text at all: keep what is there, as JSON, before the next write replaces it.
        KeepUnreadable(_preferences.GetJsonText(SaveService::GameStateSaveKey),
                       "\"" + std::string(SaveService::GameStateSaveKey) + "\" holds a JSON " + kind +
                           " instead of the record's text");
        return std::make_unique<GameState>();
    }
    const std::string text = _preferences.GetString(SaveService::GameStateSaveKey);
    try {
        std::vector<std::string> problems;
        auto state = GameStateSerializer::Read(text, &unknownKeys, &problems);
        // The copy is taken now because the next save replaces the original text, with defaults in
        // place of the bad values.
        if (!problems.empty()) KeepPartlyRead(text, problems);
        return state;
    } catch (const engine::storage::DataError& e) {
        KeepUnreadable(text, e.what());
        unknownKeys.clear();
        return std::make_unique<GameState>();
    }
}

std::string InitGameStateService::KeepAside(const std::string& text) {
    // An earlier unreadable record is never overwritten: a later one goes under the next free key.
    std::string key = UnreadableSaveKey;
    // Stops at the first key that is free or already holds this text, so starting repeatedly with
    // the same bad record adds no copies. With A under the plain key and B under "_2", C goes to
    // "_3" while B stays at "_2".
    for (int n = 2; _preferences.HasKey(key) && _preferences.GetString(key) != text; ++n) {
        key = std::string(UnreadableSaveKey) + "_" + std::to_string(n);
    }
    _preferences.SetString(key, text);
    (void)_preferences.Flush(); // a failed flush is logged by the store; the copy goes with the next write
    return key;
}

void InitGameStateService::KeepUnreadable(const std::string& text, const std::string& problem) {
    const std::string key = KeepAside(text);
    engine::core::Log::Error("The save record cannot be read (" + problem + "); it is kept under \"" + key +
                             "\" and a new record is started");
}

void InitGameStateService::KeepPartlyRead(const std::string& text, const std::vector<std::string>& problems) {
    std::string listed;
    for (const auto& problem : problems) listed += (listed.empty() ? "" : "; ") + problem;
    const std::string key = KeepAside(text);
    engine::core::Log::Error("The save record has values that cannot be read (" + listed +
                             "); those fields keep their defaults, the rest is loaded, and the record is kept as "
                             "it was under \"" + key + "\"");
}

void InitGameStateService::CreateAutoSaveController() {
    if (_autoSaveController) return;
    AutoSaveController* controller = nullptr;
    // The object can outlive an earlier instance of this service, so one that is found is taken
    // over rather than doubled.
    const auto existing = _scenes.FindComponents<AutoSaveController>(true);
    if (!existing.empty()) {
        controller = existing.front();
    } else {
        auto& object = _scenes.GetPersistentScene().CreateObject(AutoSaveController::ObjectName);
        controller = &object.AddComponent<AutoSaveController>();
    }
    // Services go in before the subscription, so the first notice heard can already save.
    controller->SetContent(_saveService, _assetProvider);
    controller->Attach(_scenes, _application);
    _autoSaveController = engine::scene::Handle<AutoSaveController>(controller);
}

} // namespace Common::Save
