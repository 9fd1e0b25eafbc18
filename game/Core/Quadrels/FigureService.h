/*
 * Gives read-only answers on fitting, spawning and slots to the factory and the figure systems. It
 * keeps no results: each call reads the current field, config, save state and inventory, so an
 * answer holds only until one of these changes. A FigureSize serves as the common shape for the
 * placement queries, whether it comes from a template or from a live figure.
 */
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/FigureSize.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/di/Deps.h"

#include <vector>

namespace Core::Quadrels {

// Where shapes fit on the board, how many figures may come, and which slot holds a figure.
class FigureService {
public:
    using Deps = engine::di::Deps<Inventories::InventoryService, Levels::LevelService, QuadrelFieldProvider,
                                  Infrastructure::AssetProvider, Common::Ecs::Shared::SharedDataProvider,
                                  Common::Save::GameStateProvider>;
    FigureService(Inventories::InventoryService& inventory, Levels::LevelService& levelService,
                  QuadrelFieldProvider& fieldProvider, Infrastructure::AssetProvider& assetProvider,
                  Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                  Common::Save::GameStateProvider& gameStateProvider)
        : _inventory(inventory), _levelService(levelService), _fieldProvider(fieldProvider),
          _assetProvider(assetProvider), _sharedDataProvider(sharedDataProvider), _gameStateProvider(gameStateProvider) {}

    // The same flag makes GetFigureSlotsCount return 1, so both change together.
    [[nodiscard]] bool IsTutorialCompleted() const {
        return _gameStateProvider.State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted;
    }
    // 1 until the first placement is done, then every slot of the scene.
    [[nodiscard]] int GetFigureSlotsCount() const;
    // Needs both enough free slots and enough blocks; false without a block config.
    [[nodiscard]] bool CanSpawnFigure(int currentFigureCount, int spawnFigureCount) const;
    // Every part over a live empty cell; the caller keeps the start in range.
    [[nodiscard]] bool CanPlace(const FigureSize& figureSize, int startRowIndex, int startColumnIndex) const;
    // Stops at the first start that fits.
    [[nodiscard]] bool CanAnyPlace(const FigureSize& figureSize) const;
    // Measures the live figure; false when its view is gone.
    [[nodiscard]] bool CanAnyPlace(const MonoQuadrelFigureHolder& holder) const;
    // Empty when the shape fits nowhere; CanAnyPlace is cheaper if only that matters.
    [[nodiscard]] std::vector<glm::ivec2> GetAllCanPlaceStartCoords(const FigureSize& figureSize) const;
    // Pure geometry: true if a part of the shape, shifted by the start, lands on the cell,
    // whatever the cell's state.
    [[nodiscard]] static bool IsFigureCell(const glm::ivec2& startCoords, const FigureSize& figureSize,
                                           const glm::ivec2& cellCoords);
    // The start is within bounds but may be occupied; use CanPlace to find out.
    [[nodiscard]] glm::ivec2 GetRandomStartCoords(const FigureSize& figureSize) const;
    // Replaces x and z by the slot size from the config and keeps the height.
    [[nodiscard]] glm::vec3 GetFigureScaleInSlot(const glm::vec3& oldLocalScale) const;
    // Null when no slot holds the figure.
    [[nodiscard]] Common::Ecs::PackedEntityPtr FindSlotEntityByFigure(const Common::Ecs::PackedEntityPtr& figure) const;

private:
    // These are borrowed, so the services must outlive this object.
    Inventories::InventoryService& _inventory;
    Levels::LevelService& _levelService;
    QuadrelFieldProvider& _fieldProvider;
    Infrastructure::AssetProvider& _assetProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
};

} // namespace Core::Quadrels
