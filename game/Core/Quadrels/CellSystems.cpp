/*
 * Runs the board's cells through ECS systems: some find lines that are or would be full, some
 * empty cells, and the rest turn the result into views, animations and materials. The systems talk
 * through marks on the cell entities, so an emptied cell loses IsCompletedCell and gains marks
 * such as Restart or UpdateCompletedCellView for another system to pick up. The full rows and
 * columns are shared through PossibleCompletedLinesService, which PossibleCompletedLinesSystem
 * refills and both TryCompleteLinesSystem and UpdateLineOutlineSystem read. The refill has to run
 * before those two, or they work on the lines of an earlier frame.
 */
#include "Core/Quadrels/CellSystems.h"

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Configs/GameSettings.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/QuadrelRequests.h"
#include "Core/Quadrels/Blasts/MonoBlastFigure.h"
#include "Core/UI/Quadrels/UIQuadrelTexts.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

// FieldSize.x counts rows and FieldSize.y columns, so a row is full at y cells and a column at x:
// on an 8 by 10 field that is 10 cells for a row and 8 for a column.
void CanCompleteLineCellSystem::Run(engine::ecs::Systems&) {
    const glm::ivec2 size = _levels.GetQuadrelConfig().FieldSize;
    PossibleCompletedLinesService::UpdateCompletedCellCoordsCount(_counts, _cells.Value());
    const auto full = [](const std::unordered_map<int, int>& counts, int index, int length) {
        const auto it = counts.find(index);
        return it != counts.end() && it->second == length;
    };
    // Looks for one full line first, so that a frame without any ends here and skips the second
    // walk over the cells.
    bool any = false;
    for (const auto& [row, count] : _counts.RowsDictionary) any = any || count == size.y;
    for (const auto& [column, count] : _counts.ColumnsDictionary) any = any || count == size.x;
    if (!any) return;
    auto& world = _world.Value();
    auto& coords = world.GetPool<Coords>();
    for (const engine::ecs::Entity cell : _cells.Value()) {
        const glm::ivec2 at = coords.Get(cell).Value;
        // A cell where a full row and a full column cross still gets a single mark. Nothing in
        // this system takes the mark off again.
        if (full(_counts.RowsDictionary, at.x, size.y) || full(_counts.ColumnsDictionary, at.y, size.x)) {
            EcsFactory::GetOrCreate<CanCompleteLine>(cell, world);
        }
    }
}

void PossibleCompletedLinesSystem::Run(engine::ecs::Systems&) {
    const glm::ivec2 size = _levels.GetQuadrelConfig().FieldSize;
    // The loops below only add, so without clearing, a line that is no longer full would stay
    // listed.
    _lines.CompletedRows().clear();
    _lines.CompletedColumns().clear();
    auto& data = _lines.GetCompletedCellCoordsCountData();
    PossibleCompletedLinesService::UpdateCompletedCellCoordsCount(data, _cells.Value());
    for (const auto& [row, count] : data.RowsDictionary) {
        if (count == size.y) _lines.CompletedRows().insert(row);
    }
    for (const auto& [column, count] : data.ColumnsDictionary) {
        if (count == size.x) _lines.CompletedColumns().insert(column);
    }
}

void TryCompleteLinesSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    for (const engine::ecs::Entity request : _requests.Value()) {
        TryCompleteLines();
        // The request goes even when no line was full: it asks for one attempt and does not wait
        // for a line to fill.
        world.DelEntity(request);
    }
}

void TryCompleteLinesSystem::TryCompleteLines() {
    if (!_lines.HasCompletedLines()) return;
    auto& world = _world.Value();
    const std::set<int> rows = _lines.CompletedRows();
    const std::set<int> columns = _lines.CompletedColumns();
    QuadrelRequests::StartLineCollectorRequest(rows, columns, world);
    auto& coords = world.GetPool<Coords>();
    for (const engine::ecs::Entity cell : _filled.Value()) {
        const glm::ivec2 at = coords.Get(cell).Value;
        // With row 2 and column 5 full, cell (2, 5) belongs to both but is met once, since the
        // loop goes over cells and not over lines.
        if (!rows.contains(at.x) && !columns.contains(at.y)) continue;
        EcsFactory::GetOrCreate<Restart>(cell, world);
        EcsFactory::Del<IsCompletedCell>(cell, world);
        if (EcsFactory::Has<HasBonus>(cell, world)) EcsFactory::GetOrCreate<WasCompleteBonus>(cell, world);
    }
    // Sent after the loop, when the WasCompleteBonus marks are already in place.
    QuadrelRequests::CanCollectBonusesRequest(world);
}

void RestartCellSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    const int count = static_cast<int>(_levels.GetQuadrelConfig().CellLayerMaterials.size());
    auto& indices = world.GetPool<CellLayerMaterialIndex>();
    for (const engine::ecs::Entity cell : _cells.Value()) {
        auto& index = indices.Get(cell).Value;
        // With 3 materials, index 2 goes to (2 + 1) % 3 = 0. An empty list gives 0 and avoids a
        // modulo by zero.
        index = count > 0 ? (index + 1) % count : 0;
        // Taking the mark off makes one clear worth one step; left on, it would move the index
        // again on each run.
        EcsFactory::Del<Restart>(cell, world);
    }
}

// Stops at the first figure that fits. With no figures at all the answer is false, which is why
// Run tests the count before it relies on this.
bool RemoveCompleteFromCellSystem::CanPlaceAnyFigure() const {
    auto& holders = _world.Value().GetPool<MonoQuadrelFigureHolder>();
    for (const engine::ecs::Entity figure : _figureSet->GetRawEntities()) {
        if (_figures.CanAnyPlace(holders.Get(figure))) return true;
    }
    return false;
}

void RemoveCompleteFromCellSystem::Run(engine::ecs::Systems&) {
    const int n = _figureSet->GetEntitiesCount();
    // The search through the figures comes last, so it is skipped when the hand is empty or a
    // further figure can spawn.
    if (n == 0 || _figures.CanSpawnFigure(n, 1) || CanPlaceAnyFigure()) return;
    RemoveCompleteFromCells();
}

void RemoveCompleteFromCellSystem::RemoveCompleteFromCells() {
    Core::UI::IGetQuadrelTexts* holder = nullptr;
    if (_uiMain.TryGetOpen(holder)) {
        if (auto* texts = holder->GetQuadrelTexts()) texts->AnimateNoMovesText();
    }
    RemoveCompleteFromLines();
    // The first step takes the IsCompletedCell marks off directly and not through a request, so
    // this second check already sees the board with the band emptied.
    if (!CanPlaceAnyFigure()) RemoveCompleteFromCellsByFigure();
}

void RemoveCompleteFromCellSystem::RemoveCompleteFromLines() {
    const FieldCells* cells = _field.GetFieldCells();
    if (cells == nullptr) return;
    const bool byRows = engine::core::Random::Range(0, 2) == 0;
    const int lines = byRows ? cells->Rows : cells->Columns;
    const int k = _levels.GetQuadrelConfig().ClearLinesCount;
    const int first = engine::core::Random::Range(0, lines - k + 1);
    _list.clear();
    for (int i = first; i < first + k; ++i) {
        const int across = byRows ? cells->Columns : cells->Rows;
        for (int j = 0; j < across; ++j) {
            const auto& cell = byRows ? cells->At(i, j) : cells->At(j, i);
            // Empty cells in the band are passed over, so the effect and the view update go just
            // to cells that were filled.
            if (EcsFactory::Has<IsCompletedCell>(cell->Entity)) _list.push_back(cell->Entity.Id);
        }
    }
    RemoveCompleteFromCells(_list);
}

// Takes the first figure of the set as the pattern and empties the cells it would cover at a
// random start. Without a field, a figure or a live view it changes nothing.
void RemoveCompleteFromCellSystem::RemoveCompleteFromCellsByFigure() {
    const FieldCells* cells = _field.GetFieldCells();
    engine::ecs::Entity figure = 0;
    if (cells == nullptr || !EcsFactory::TryGetFirstEntity(_figureSet.Value(), figure)) return;
    const auto* view = _world.Value().GetPool<MonoQuadrelFigureHolder>().Get(figure).Value.Get();
    if (view == nullptr) return;
    const FigureSize& shape = view->GetFigureSize();
    const glm::ivec2 start = _figures.GetRandomStartCoords(shape);
    _list.clear();
    for (const glm::ivec2& part : shape.Coords) {
        // The parts are offsets from the start: start (2, 3) with part (1, 0) gives cell (3, 3).
        // The start must keep the whole shape inside the field, as the sum is not checked here.
        const auto& cell = cells->At(start.x + part.x, start.y + part.y);
        if (EcsFactory::Has<IsCompletedCell>(cell->Entity)) _list.push_back(cell->Entity.Id);
    }
    RemoveCompleteFromCells(_list);
}

// Shared last step of both rescue methods. It adds no Restart and calls no collector, so these
// cells bring no experience here and RestartCellSystem does not move their material on.
void RemoveCompleteFromCellSystem::RemoveCompleteFromCells(const std::vector<engine::ecs::Entity>& cellEntityIds) {
    auto& world = _world.Value();
    auto& views = world.GetPool<MonoQuadrelCellHolder>();
    for (const engine::ecs::Entity cell : cellEntityIds) {
        EcsFactory::Del<IsCompletedCell>(cell, world);
        if (const auto* view = views.Has(cell) ? views.Get(cell).Value.Get() : nullptr) {
            if (view->NoMovesEffect != nullptr) {
                Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(world, view->NoMovesEffect,
                                                                         view->GetTransform().GetPosition(),
                                                                         glm::quat(1, 0, 0, 0));
            }
        }
        // False tells UpdateCellViewSystem to hide CompletedView, which otherwise keeps its last
        // state.
        EcsFactory::GetOrCreate<UpdateCompletedCellView>(cell, world).IsActive = false;
    }
}

namespace {

// A handle that no longer leads to an object is skipped, so a cell view may lack some of these
// children.
void SetActive(const engine::scene::ObjectHandle& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

} // namespace

void UpdateCellViewSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& holders = world.GetPool<MonoQuadrelCellHolder>();
    auto& figures = world.GetPool<MonoQuadrelFigureHolder>();
    for (const engine::ecs::Entity cell : _cells.Value()) {
        auto* view = holders.Get(cell).Value.Get();
        if (view == nullptr) continue;
        const bool fillable = EcsFactory::Has<CanCompleteCell>(cell, world);
        SetActive(view->CanCompleteView, fillable);
        if (fillable) {
            // The preview takes the sprite of the figure being dragged; if several are moving, the
            // last one with a live view decides.
            for (const engine::ecs::Entity figure : _moving->GetRawEntities()) {
                const auto* figureView = figures.Get(figure).Value.Get();
                auto* renderer = view->CanCompletedViewRenderer.Get();
                if (figureView != nullptr && renderer != nullptr) renderer->SpriteName = figureView->FigurePartSprite();
            }
        }
        SetActive(view->HasBonusView, EcsFactory::Has<HasBonus>(cell, world) && !EcsFactory::Has<WasCompleteBonus>(cell, world));
        // CompletedView changes only on this mark, so a cell can be empty in the data while its
        // filled view stays up until a collector hides it.
        if (EcsFactory::Has<UpdateCompletedCellView>(cell, world)) {
            SetActive(view->CompletedView, EcsFactory::Get<UpdateCompletedCellView>(cell, world).IsActive);
        }
        if (EcsFactory::Has<UpdateWasCompleteBonusCellView>(cell, world)) {
            SetActive(view->WasCompleteBonusView, EcsFactory::Has<WasCompleteBonus>(cell, world));
        }
        SetActive(view->SpecialFigureGO, EcsFactory::Has<UnderSpecialFigure>(cell, world));
        if (EcsFactory::Has<PlayCompleteCellAnimation>(cell, world)) view->PlayCompleteCell();
        if (EcsFactory::Has<PlayCompleteLineAnimation>(cell, world)) {
            view->PlayIdle();
            view->PlayCompleteLineAnimation();
            // Without this mark the cell drops out of the _leaving filter of
            // UpdateCanCompleteLineCellViewSystem, whose PlayIdle would otherwise cut into the
            // line animation once CanCompleteLine goes.
            EcsFactory::Del<IsAnimating<CanCompleteLine>>(cell, world);
        }
    }
}

void UpdateCellLayerMaterialSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    const auto& materials = _levels.GetQuadrelConfig().CellLayerMaterials;
    auto& holders = world.GetPool<MonoQuadrelCellHolder>();
    auto& indices = world.GetPool<CellLayerMaterialIndex>();
    for (const engine::ecs::Entity cell : _cells.Value()) {
        const int index = indices.Get(cell).Value;
        const auto* view = holders.Get(cell).Value.Get();
        auto* renderer = view != nullptr ? view->Renderer.Get() : nullptr;
        // The upper check also covers an empty material list, for which RestartCellSystem stores
        // index 0.
        if (renderer == nullptr || index < 0 || index >= static_cast<int>(materials.size())) continue;
        renderer->SharedMaterial = materials[static_cast<std::size_t>(index)].Get();
    }
}

void UpdateCanCompleteLineCellViewSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& holders = world.GetPool<MonoQuadrelCellHolder>();
    for (const engine::ecs::Entity cell : _entering.Value()) {
        if (auto* view = holders.Get(cell).Value.Get()) view->PlayCanCompleteLines();
        // IsAnimating remembers that the trigger was fired and takes the cell out of _entering;
        // without it the preview would start again on each run.
        EcsFactory::GetOrCreate<IsAnimating<CanCompleteLine>>(cell, world);
    }
    for (const engine::ecs::Entity cell : _leaving.Value()) {
        if (auto* view = holders.Get(cell).Value.Get()) view->PlayIdle();
        EcsFactory::Del<IsAnimating<CanCompleteLine>>(cell, world);
    }
}

void UpdateLineOutlineSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& outlines = world.GetPool<LineOutline>();
    auto& objects = world.GetPool<Common::Ecs::GameObjectComponent>();
    for (const engine::ecs::Entity entity : _outlines.Value()) {
        const LineOutlineData& line = outlines.Get(entity).Value;
        const auto& lines = line.IsRow ? _lines.CompletedRows() : _lines.CompletedColumns();
        // Sets the state both ways on each run, so an outline goes out by itself once its line
        // leaves the set.
        if (auto* object = objects.Get(entity).GameObject.Get()) object->SetActive(lines.contains(line.LineIndex));
    }
}

void CompleteBySpecialFigureCellSystem::Run(engine::ecs::Systems&) {
    // Bombs go first: a filled cell marked by both kinds loses IsCompletedCell here and is not
    // counted again for the rockets.
    TryComplete<CompleteByBomb, SpecialFigures::Bomb>(_bombCells.Value(), _bombs.Value(), SpecialFigures::SpecialFigureType::Bomb);
    TryComplete<CompleteByRocket, SpecialFigures::Rocket>(_rocketCells.Value(), _rockets.Value(),
                                                          SpecialFigures::SpecialFigureType::Rocket);
}

template <class TMark, class TKind>
void CompleteBySpecialFigureCellSystem::TryComplete(engine::ecs::Filter& cells, engine::ecs::Filter& figures,
                                                    SpecialFigures::SpecialFigureType type) {
    if (cells.GetEntitiesCount() == 0) return;
    auto& world = _world.Value();
    // The loop deletes TMark, which the filter requires, so it walks a copy that these changes
    // cannot disturb.
    _marked.assign(cells.GetRawEntities().begin(), cells.GetRawEntities().end());
    std::vector<Common::Ecs::PackedEntityPtr> cleared;
    for (const engine::ecs::Entity cell : _marked) {
        if (EcsFactory::Has<IsCompletedCell>(cell, world)) {
            EcsFactory::GetOrCreate<Restart>(cell, world);
            EcsFactory::Del<IsCompletedCell>(cell, world);
            EcsFactory::GetOrCreate<PlayCompleteCellAnimation>(cell, world);
            cleared.push_back(EcsFactory::GetPackedEntity(cell, world));
        }
        // The mark goes from empty cells too, and a bonus on an empty cell is still flagged as
        // reached.
        EcsFactory::Del<TMark>(cell, world);
        if (EcsFactory::Has<HasBonus>(cell, world)) EcsFactory::GetOrCreate<WasCompleteBonus>(cell, world);
    }
    const auto& levels = _assets.Settings().PlayerLevelsConfig;
    const float perCell = levels ? levels->CollectBySpecialFigureCellExp : 0.0F;
    // Pays for emptied cells, not for marked ones: 9 marked with 4 filled at 0.5 each gives 2.0.
    // Without a levels config the sum is 0.
    const float exp = perCell * static_cast<float>(cleared.size());
    auto& holders = world.GetPool<SpecialFigures::MonoSpecialFigureHolder>();
    bool first = true;
    for (const engine::ecs::Entity figure : figures) {
        const auto* view = holders.Get(figure).Value.Get();
        // A figure whose view is gone still sends its request, from the origin and without data,
        // so the cells and experience it may carry are not dropped.
        const glm::vec3 position = view != nullptr ? view->GetTransform().GetPosition() : glm::vec3(0.0F);
        auto data = view != nullptr ? view->SpecialFigureData() : nullptr;
        QuadrelRequests::StartFigureCollectorRequest(position, first ? exp : 0.0F,
                                                     first ? cleared : std::vector<Common::Ecs::PackedEntityPtr>{}, type,
                                                     std::move(data), world);
        first = false;
    }
    QuadrelRequests::CanCollectBonusesRequest(world);
}

} // namespace Core::Quadrels
