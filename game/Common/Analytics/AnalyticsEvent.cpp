/*
 * Builds one analytics event by appending named values to an ordered list. The builders read the
 * save, the inventory or the settings at the moment they are called, then pass through AddField,
 * which rejects a repeated name. An event is therefore a snapshot: what the game changes before a
 * builder runs shows up in its field, what it changes later does not.
 */
#include "Common/Analytics/AnalyticsEvent.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Levels/LevelConfig.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"
#include "Lobbies/Energies/EnergyConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Common::Analytics {

AnalyticsEvent::AnalyticsEvent(Save::GameStateProvider& gameStateProvider,
                               Inventories::InventoryService& inventoryService,
                               Infrastructure::AssetProvider& assetProvider, std::string id)
    : _gameStateProvider(gameStateProvider), _inventoryService(inventoryService), _assetProvider(assetProvider),
      _id(std::move(id)) {}

AnalyticsEvent& AnalyticsEvent::AddField(const std::string& fieldName, engine::services::EventValue fieldValue) {
    // A linear scan over the fields so far; the list keeps insertion order, which a map keyed by
    // name would lose.
    const bool taken = std::any_of(_data.begin(), _data.end(), [&](const auto& field) { return field.first == fieldName; });
    if (taken) throw std::logic_error("Analytics event " + _id + " got the field \"" + fieldName + "\" twice");
    _data.emplace_back(fieldName, std::move(fieldValue));
    return *this;
}

// A given time goes out unchanged, without the clamping below. The play time is cut to
// 0..2147483647, so 12.9 becomes 12.
AnalyticsEvent& AnalyticsEvent::AddTimeStamp(std::optional<int> time) {
    if (!time) {
        // The save keeps a double; a whole number of seconds goes out, never past an int.
        const double seconds = std::trunc(_gameStateProvider.State().StatisticState.TotalTimeInGameInSeconds);
        time = static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
    }
    return AddField("time stamp", static_cast<std::int32_t>(*time));
}

AnalyticsEvent& AnalyticsEvent::AddRunNumber() {
    return AddField("run number", _gameStateProvider.State().StatisticState.StartCoreSessionCount);
}

AnalyticsEvent& AnalyticsEvent::AddChapterNumber() {
    // The index counts from 0, so with no levels configured the chapter is 1. Marking the current
    // level completed before this call can already move the number on.
    return AddField("chapter number", static_cast<std::int32_t>(CurrentLevelIndex() + 1));
}

AnalyticsEvent& AnalyticsEvent::AddAutoBattleNumber(int autoBattleNumber) {
    return AddField("battle number", static_cast<std::int32_t>(autoBattleNumber));
}

AnalyticsEvent& AnalyticsEvent::AddEnergyCount() {
    const auto& energy = _assetProvider.Settings().EnergyConfig;
    double count = 0;
    // Both the energy config and its item may be unset, so each pointer is checked before the id
    // is read.
    if (energy && energy->EnergyItemConfig) count = _inventoryService.GetItemCount(energy->EnergyItemConfig->Id);
    return AddField("energy count", count);
}

// The first level not yet completed; the last once all are.
int AnalyticsEvent::CurrentLevelIndex() const {
    const auto& levels = _assetProvider.Settings().LevelsConfig;
    if (!levels || levels->Levels.empty()) return 0;
    const auto& states = _gameStateProvider.State().LevelsState.LevelStates;
    const int count = static_cast<int>(levels->Levels.size());
    for (int i = 0; i < count; ++i) {
        const auto& level = levels->Levels[static_cast<std::size_t>(i)];
        // An empty entry is skipped but keeps its place: with level 0 completed, entry 1 empty and
        // level 2 open, the result is 2, chapter 3.
        if (!level) continue;
        const auto* state = states.FindState(level->Id);
        // A level without a saved state counts as not completed, so a fresh save gives the first
        // level.
        if (state == nullptr || !state->IsCompleted) return i;
    }
    return count - 1;
}

} // namespace Common::Analytics
