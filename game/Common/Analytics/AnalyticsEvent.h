#pragma once
#include "engine/services/OutsideServices.h"

#include <optional>
#include <string>

namespace Common::Save {
class GameStateProvider;
}
namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}

namespace Common::Analytics {

// One analytics event: a name and its fields in the order they were added. Each builder adds one
// field and returns the event, so they chain.
class AnalyticsEvent {
public:
    AnalyticsEvent(Save::GameStateProvider& gameStateProvider, Inventories::InventoryService& inventoryService,
                   Infrastructure::AssetProvider& assetProvider, std::string id);

    // A name added twice is a broken event and throws.
    AnalyticsEvent& AddField(const std::string& fieldName, engine::services::EventValue fieldValue);
    // A text literal is a text, never a bool.
    AnalyticsEvent& AddField(const std::string& fieldName, const char* fieldValue) {
        return AddField(fieldName, engine::services::EventValue(std::string(fieldValue)));
    }
    // "time stamp": the given seconds, or the play time truncated toward zero.
    AnalyticsEvent& AddTimeStamp(std::optional<int> time = std::nullopt);
    // "run number": runs started so far.
    AnalyticsEvent& AddRunNumber();
    // "chapter number": the current level's place, from 1.
    AnalyticsEvent& AddChapterNumber();
    AnalyticsEvent& AddAutoBattleNumber(int autoBattleNumber);
    // "energy count": the energy item's count, as a double; 0 without an energy item.
    AnalyticsEvent& AddEnergyCount();

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const engine::services::EventFields& Data() const { return _data; }

private:
    [[nodiscard]] int CurrentLevelIndex() const;

    Save::GameStateProvider& _gameStateProvider;
    Inventories::InventoryService& _inventoryService;
    Infrastructure::AssetProvider& _assetProvider;
    std::string _id;
    engine::services::EventFields _data;
};

} // namespace Common::Analytics
