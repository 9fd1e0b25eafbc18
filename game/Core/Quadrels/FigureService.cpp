/*
 * Answers questions about figures without changing the world. The placement queries all rest on
 * CanPlace, which tests one start cell against the live field; the others sweep it over the starts
 * where the shape stays inside the board. Coordinates are (row, column) pairs, so x is the row and
 * y the column throughout. The spawn query combines the slot count with the block stock.
 */
#include "Core/Quadrels/FigureService.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Core/Quadrels/QuadrelViews.h"

#include "engine/core/Random.h"

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

// During the tutorial the scene is not consulted at all. Afterwards a missing scene, or one that
// is not a CoreSceneData, counts as 0 slots, so nothing can spawn.
int FigureService::GetFigureSlotsCount() const {
    if (!_gameStateProvider.State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted) return 1;
    const auto* shared = _sharedDataProvider.GetSharedData();
    const auto* scene = shared != nullptr ? dynamic_cast<const Common::Ecs::Shared::CoreSceneData*>(shared->SceneData)
                                          : nullptr;
    return scene != nullptr ? static_cast<int>(scene->FigureSlots().size()) : 0;
}

bool FigureService::CanSpawnFigure(int currentFigureCount, int spawnFigureCount) const {
    // With 3 slots and 2 figures there is room for 1 more, but not for 2.
    if (GetFigureSlotsCount() - currentFigureCount < spawnFigureCount) return false;
    const auto& block = _assetProvider.Settings().BlockConfig;
    // Each figure costs one block, so the stock must cover the whole number asked for.
    return block && _inventory.HasEnough(block->Id, spawnFigureCount);
}

bool FigureService::CanPlace(const FigureSize& figureSize, int startRowIndex, int startColumnIndex) const {
    const FieldCells* cells = _fieldProvider.GetFieldCells();
    if (cells == nullptr) return false;
    for (const glm::ivec2& part : figureSize.Coords) {
        const auto& cell = cells->At(startRowIndex + part.x, startColumnIndex + part.y);
        // One dead or completed cell rules out the whole start.
        if (!EcsFactory::IsValid(cell) || EcsFactory::Has<IsCompletedCell>(cell->Entity)) return false;
    }
    return true;
}

bool FigureService::CanAnyPlace(const FigureSize& figureSize) const {
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    // The bound keeps the last part on the board: with 8 rows and a MaxRowCoord of 2, the starts
    // run from 0 to 5, and the lowest part then lies in row 7. A shape larger than the field gives
    // no starts and so false.
    for (int row = 0; row < size.x - figureSize.MaxRowCoord; ++row) {
        for (int column = 0; column < size.y - figureSize.MaxColumnCoord; ++column) {
            if (CanPlace(figureSize, row, column)) return true;
        }
    }
    return false;
}

bool FigureService::CanAnyPlace(const MonoQuadrelFigureHolder& holder) const {
    const auto* figure = holder.Value.Get();
    return figure != nullptr && CanAnyPlace(figure->GetFigureSize());
}

// The same sweep as CanAnyPlace, but without stopping at the first fit; the starts come out row by
// row.
std::vector<glm::ivec2> FigureService::GetAllCanPlaceStartCoords(const FigureSize& figureSize) const {
    std::vector<glm::ivec2> starts;
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    for (int row = 0; row < size.x - figureSize.MaxRowCoord; ++row) {
        for (int column = 0; column < size.y - figureSize.MaxColumnCoord; ++column) {
            if (CanPlace(figureSize, row, column)) starts.emplace_back(row, column);
        }
    }
    return starts;
}

bool FigureService::IsFigureCell(const glm::ivec2& startCoords, const FigureSize& figureSize,
                                 const glm::ivec2& cellCoords) {
    for (const glm::ivec2& part : figureSize.Coords) {
        if (startCoords + part == cellCoords) return true;
    }
    return false;
}

// Picks a start where the shape stays inside the field, without asking whether the cells are free.
// The shape must be no larger than the field, or the range is empty.
glm::ivec2 FigureService::GetRandomStartCoords(const FigureSize& figureSize) const {
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    const int row = engine::core::Random::Range(0, size.x - figureSize.MaxRowCoord);
    const int column = engine::core::Random::Range(0, size.y - figureSize.MaxColumnCoord);
    return {row, column};
}

glm::vec3 FigureService::GetFigureScaleInSlot(const glm::vec3& oldLocalScale) const {
    const glm::vec2 inSlot = _levelService.GetQuadrelConfig().FigureInSlotSize;
    // The config pair covers width and depth, so its y goes to z. With (0.5, 0.6) and an old scale
    // of (1, 2, 1) the result is (0.5, 2, 0.6).
    return {inSlot.x, oldLocalScale.y, inSlot.y};
}

Common::Ecs::PackedEntityPtr FigureService::FindSlotEntityByFigure(const Common::Ecs::PackedEntityPtr& figure) const {
    auto& world = _sharedDataProvider.World();
    auto& holders = world.GetPool<FigureHolder>();
    auto& slots = world.GetPool<FigureSlot>();
    for (engine::ecs::Entity entity = 0; entity < world.GetEntitiesCount(); ++entity) {
        // Entity ids are walked directly, so dead ones must be skipped before the pools are asked.
        if (!world.IsEntityAlive(entity) || !slots.Has(entity) || !holders.Has(entity)) continue;
        if (holders.Get(entity).Value == figure) return EcsFactory::GetPackedEntity(entity, world);
    }
    return nullptr;
}

} // namespace Core::Quadrels
