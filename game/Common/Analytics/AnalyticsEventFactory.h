/*
 * Creates events that share one set of service references, so that code reporting an event
 * supplies just a name. CreateEvent returns a fresh event without fields; the caller adds them and
 * hands it on.
 */
#pragma once
#include "Common/Analytics/AnalyticsEvent.h"

#include "engine/di/Deps.h"

#include <string>
#include <utility>

namespace Common::Analytics {

// Makes events over the services their common fields read.
class AnalyticsEventFactory {
public:
    using Deps = engine::di::Deps<Save::GameStateProvider, Inventories::InventoryService, Infrastructure::AssetProvider>;
    AnalyticsEventFactory(Save::GameStateProvider& gameStateProvider, Inventories::InventoryService& inventoryService,
                          Infrastructure::AssetProvider& assetProvider)
        : _gameStateProvider(gameStateProvider), _inventoryService(inventoryService), _assetProvider(assetProvider) {}

    // The event keeps references to the same services and must not outlive them. The name is moved
    // in and not checked.
    [[nodiscard]] AnalyticsEvent CreateEvent(std::string eventName) const {
        return {_gameStateProvider, _inventoryService, _assetProvider, std::move(eventName)};
    }

private:
    // Held by reference and not owned: the services have to live longer than the factory.
    Save::GameStateProvider& _gameStateProvider;
    Inventories::InventoryService& _inventoryService;
    Infrastructure::AssetProvider& _assetProvider;
};

} // namespace Common::Analytics
