#pragma once
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/GameStateSerializer.h"
#include "Common/Save/SaveJson.h"

#include "engine/core/Log.h"
#include "engine/di/Deps.h"
#include "engine/di/TypeName.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/PreferenceStore.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common::Save {

// Writes the save record into the preference store.
class SaveService {
public:
    static constexpr const char* GameStateSaveKey = "game_state_save";

    using Deps = engine::di::Deps<GameStateProvider, engine::storage::PreferenceStore>;
    SaveService(GameStateProvider& gameStateProvider, engine::storage::PreferenceStore& preferences)
        : _gameStateProvider(gameStateProvider), _preferences(preferences) {}

    // Writes the whole live record under GameStateSaveKey and flushes the store; false (and an error
    // in the log) when the record did not reach storage.
    bool SaveGameState();

    // Stores obj's JSON under key and flushes the store; false when the flush failed. A game record
    // carries back the keys kept from a newer build's record. A number JSON cannot hold is written
    // as 0 with an error naming its key.
    template <class T>
    bool SaveToPlayerPrefs(const T& obj, std::string_view key) {
        if constexpr (std::is_same_v<T, GameState>) {
            _preferences.SetString(key, GameStateSerializer::Write(obj, _unknownKeys));
        } else {
            _preferences.SetString(key, engine::storage::CompactJsonText(WriteSaveJson(obj)));
        }
        if (!_preferences.Flush()) {
            engine::core::Log::Error("Failed to save " + engine::di::TypeName<T>() + " by path = " + std::string(key));
            return false;
        }
        engine::core::Log::Message("Save " + engine::di::TypeName<T>() + " by path = " + std::string(key));
        return true;
    }

    // One-line JSON of the live record, as it would be written now.
    [[nodiscard]] std::string SerializeGameState() const;

    // Keys of a newer build's record that this build does not know; written back with every save.
    void KeepUnknownKeys(std::vector<UnknownSaveKey> unknownKeys) { _unknownKeys = std::move(unknownKeys); }
    [[nodiscard]] const std::vector<UnknownSaveKey>& UnknownKeys() const { return _unknownKeys; }

private:
    GameStateProvider& _gameStateProvider;
    engine::storage::PreferenceStore& _preferences;
    std::vector<UnknownSaveKey> _unknownKeys;
};

} // namespace Common::Save
