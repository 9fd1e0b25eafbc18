#pragma once

namespace Core::Quadrels {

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

} // namespace Core::Quadrels
