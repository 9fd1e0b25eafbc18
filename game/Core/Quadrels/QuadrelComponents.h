#pragma once
#include "Common/Ecs/PackedEntity.h"

#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <set>
#include <stdexcept>
#include <vector>

namespace Core::Quadrels {

class MonoQuadrelField;
class MonoQuadrelCell;
class MonoQuadrelFigure;
class MonoQuadrelFigureSlot;
class MonoLineOutline;
class MonoLineCollector;

// Every board entity that takes part in board-wide filters.
struct Quadrel {};
// With Quadrel: a figure of the board.
struct Figure {};
// A figure being dragged by the finger.
struct IsMoving {};
// Event on a fresh entity: a figure was placed on the field; lives one frame.
struct WasPlaceFigureToField {};
// The board's line-collector entity; with IsActive a line collection is in progress.
struct LineCollector {};
struct IsActive {};
struct MonoLineCollectorHolder {
    engine::scene::Handle<MonoLineCollector> Value;
};

// ---- Field ----
struct Field {};
// The cell entities by row (first) and column (second); filled once when the field is made.
struct FieldCells {
    int Rows = 0;
    int Columns = 0;
    std::vector<Common::Ecs::PackedEntityPtr> Cells;

    void Resize(int rows, int columns) {
        Rows = rows;
        Columns = columns;
        Cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), nullptr);
    }
    [[nodiscard]] bool Contains(int row, int column) const {
        return row >= 0 && row < Rows && column >= 0 && column < Columns;
    }
    // Throws std::out_of_range outside the grid.
    [[nodiscard]] const Common::Ecs::PackedEntityPtr& At(int row, int column) const {
        if (!Contains(row, column)) throw std::out_of_range("No board cell at the given row and column");
        return Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(column)];
    }
    [[nodiscard]] Common::Ecs::PackedEntityPtr& At(int row, int column) {
        return const_cast<Common::Ecs::PackedEntityPtr&>(static_cast<const FieldCells&>(*this).At(row, column));
    }
};
struct MonoQuadrelFieldHolder {
    engine::scene::Handle<MonoQuadrelField> Value;
};

// ---- Cell ----
struct Cell {};
// x: row, y: column.
struct Coords {
    glm::ivec2 Value{0};
};
struct MonoQuadrelCellHolder {
    engine::scene::Handle<MonoQuadrelCell> Value;
};
// Index into QuadrelConfig::CellLayerMaterials of the cell's background.
struct CellLayerMaterialIndex {
    int Value = 0;
};
// The cell is filled.
struct IsCompletedCell {};
// One frame: a part of some figure lies straight above the cell.
struct UnderFigure {};
// One frame: the dragged figure would fill this cell if let go now.
struct CanCompleteCell {};
// One frame: the cell lies in a line that would be full.
struct CanCompleteLine {};
// The view plays the animation of T (one tag type per T).
template <class T>
struct IsAnimating {};
// Advance the cell's background material; served the same frame.
struct Restart {};
// One frame: show the background material of CellLayerMaterialIndex.
struct UpdateCellLayerMaterial {};
// One frame: show or hide the filled view.
struct UpdateCompletedCellView {
    bool IsActive = false;
};
struct PlayCompleteCellAnimation {};
struct PlayCompleteLineAnimation {};
struct UpdateWasCompleteBonusCellView {};
struct UnderSpecialFigure {};
struct CompleteByBomb {};
struct CompleteByRocket {};
struct HasBonus {
    Common::Ecs::PackedEntityPtr Value;
};
struct WasCompleteBonus {};
// The cell is lit by the hint.
struct IsHint {};

// ---- Slots and figures ----
struct FigureSlot {};
struct SlotIndex {
    int Value = 0;
};
struct MonoQuadrelFigureSlotHolder {
    engine::scene::Handle<MonoQuadrelFigureSlot> Value;
};
// Present exactly while the slot holds that figure.
struct FigureHolder {
    Common::Ecs::PackedEntityPtr Value;
};
struct MonoQuadrelFigureHolder {
    engine::scene::Handle<MonoQuadrelFigure> Value;
};
// World point under the touch when the drag began.
struct StartMovePosition {
    glm::vec3 Value{0.0F};
};
// Seconds since the drag began.
struct StartMoveLerp {
    float Value = 0;
};
// The figure is placed; it carries Destroy too.
struct WasPlace {};

// ---- Line outlines ----
struct LineOutlineData {
    bool IsRow = true;
    int LineIndex = 0;
};
struct LineOutline {
    LineOutlineData Value;
};
struct MonoLineOutlineHolder {
    engine::scene::Handle<MonoLineOutline> Value;
};

// ---- Interaction ----
// What the board's touch user points at; null when nothing.
class CurrentRaycastTarget {
public:
    Common::Ecs::PackedEntityPtr Target;

    // Whether the target is set, alive and has T.
    template <class T>
    [[nodiscard]] bool Has() const;
};
struct InteractObjectUser {
    CurrentRaycastTarget Target;
};

// ---- Requests (each on a fresh entity) ----
struct StartMoveFigureRequest {
    Common::Ecs::PackedEntityPtr Entity;
};
struct ReturnFigureToSlotRequest {
    Common::Ecs::PackedEntityPtr Entity;
};
struct PlaceFigureToFieldRequest {
    Common::Ecs::PackedEntityPtr Entity;
};
struct TryCompleteLinesRequest {};
struct CanCollectBonusesRequest {};
struct StartLineCollectorRequest {
    std::set<int> CompletedRows;
    std::set<int> CompletedColumns;
};
// Waits for its Timer; stays while figures keep coming in that frame.
struct TrySpawnFigureRequest {};
struct SpawnBonusRequest {};

} // namespace Core::Quadrels

#include "Common/Ecs/EcsFactory.h"

namespace Core::Quadrels {

template <class T>
bool CurrentRaycastTarget::Has() const {
    return Target != nullptr && Common::Ecs::EcsFactory::Has<T>(Target->Entity);
}

} // namespace Core::Quadrels
