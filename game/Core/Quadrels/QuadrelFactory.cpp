/*
 * Builds the board as ECS entities paired with scene objects made from the level config's
 * templates. CreateField makes the field entity first, publishes it through the field provider,
 * then fills its FieldCells grid with one CreateCell per row and column. Border, line outlines and
 * tutorial cells follow, the tutorial last because it looks cells up in the finished grid. A
 * template that lacks its view component ends the build with std::logic_error.
 */
#include "Core/Quadrels/QuadrelFactory.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Destroy/EcsParentFactory.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Core/Quadrels/ProxyQuadrel.h"
#include "Core/Quadrels/QuadrelViews.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

// Position maths lives in ProxyQuadrel; these two only supply the current level's config, so
// factory and direct ProxyQuadrel callers agree on where a cell lies.
glm::vec3 QuadrelFactory::GetStartCellPosition(const glm::vec3& centerPoint) const {
    return ProxyQuadrel::GetStartCellPosition(centerPoint, _levelService.GetQuadrelConfig());
}

glm::vec3 QuadrelFactory::GetCellPosition(const glm::vec3& start, int row, int column) const {
    return ProxyQuadrel::GetCellPosition(start, row, column, _levelService.GetQuadrelConfig());
}

engine::ecs::Entity QuadrelFactory::CreateField(const glm::vec3& position, const glm::quat& rotation,
                                                engine::scene::Transform* parent) {
    auto& world = World();
    const auto& config = _levelService.GetQuadrelConfig();
    const engine::ecs::Entity entity = world.NewEntity();
    auto& object = _templates.Instantiate(config.FieldPrefab, position, rotation, parent);
    auto* field = object.GetComponent<MonoQuadrelField>();
    if (field == nullptr) throw std::logic_error("The field template " + config.FieldPrefab + " has no MonoQuadrelField");
    // The entity keeps a handle to the view component, which is how code holding only the entity
    // reaches the scene object.
    world.GetPool<MonoQuadrelFieldHolder>().Add(entity).Value = engine::scene::Handle(field);
    EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Quadrel>().Add(entity);
    world.GetPool<Field>().Add(entity);
    // The provider knows the field before FieldCells is added; until then its GetFieldCells finds
    // no such component and returns null.
    _fieldProvider.SetField(EcsFactory::GetPackedEntity(entity, world));

    // Measured from the spawned object's own centre point, so moving that point in the template
    // moves the whole grid.
    const glm::vec3 start = GetStartCellPosition(field->CenterPoint->GetPosition());
    auto& cells = world.GetPool<FieldCells>().Add(entity);
    // The grid gets its full size before the loop, since the loop writes by index. With the
    // default 8 x 8 it takes 64 cells, r from 0 to 7 and c from 0 to 7.
    cells.Resize(config.FieldSize.x, config.FieldSize.y);
    for (int r = 0; r < config.FieldSize.x; ++r) {
        for (int c = 0; c < config.FieldSize.y; ++c) {
            const engine::ecs::Entity cell = CreateCell(config, entity, field->CellsParent.Get(),
                                                        GetCellPosition(start, r, c),
                                                        glm::quat(1, 0, 0, 0), r, c, world);
            // The pool may have grown; take the component afresh.
            world.GetPool<FieldCells>().Get(entity).At(r, c) = EcsFactory::GetPackedEntity(cell, world);
        }
    }
    // A border is optional; without one the field is still complete.
    if (auto* border = field->Border.Get()) border->UpdateBorder(config);
    CreateLineOutlines(world, config, parent);
    // Must follow the loop: it dereferences the stored cell pointers. The grid is fetched again
    // rather than through the earlier reference, which may be stale by now.
    TryCompleteCellsByTutorial(world.GetPool<FieldCells>().Get(entity));
    return entity;
}

engine::ecs::Entity QuadrelFactory::CreateCell(const QuadrelConfig& config, engine::ecs::Entity fieldEntity,
                                               engine::scene::Transform* parent, const glm::vec3& position,
                                               const glm::quat& rotation, int rowIndex, int columnIndex,
                                               engine::ecs::World& world) {
    const engine::ecs::Entity entity = world.NewEntity();
    auto& object = _templates.Instantiate(config.CellPrefab, position, rotation, parent);
    auto& transform = object.GetTransform();
    // The config's y is the world z step, so it goes to the z scale, while the template keeps its
    // own height: CellSize {2, 3} on a template 0.5 high gives {2, 0.5, 3}.
    transform.SetLocalScale({config.CellSize.x, transform.GetLocalScale().y, config.CellSize.y});
    auto* cell = object.GetComponent<MonoQuadrelCell>();
    if (cell == nullptr) throw std::logic_error("The cell template " + config.CellPrefab + " has no MonoQuadrelCell");
    world.GetPool<MonoQuadrelCellHolder>().Add(entity).Value = engine::scene::Handle(cell);
    // Both overlays are optional in the template and start hidden, whatever state they were drawn
    // in.
    if (auto* hint = cell->HintGO.Get()) hint->SetActive(false);
    if (auto* target = cell->SpecialFigureGO.Get()) target->SetActive(false);
    EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Quadrel>().Add(entity);
    world.GetPool<Cell>().Add(entity);
    world.GetPool<Coords>().Add(entity).Value = {rowIndex, columnIndex};
    // Links the cell entity to the field entity; the transform parent passed to Instantiate only
    // covers the scene side.
    Common::Ecs::Destroy::EcsParentFactory::SetParent(EcsFactory::GetPackedEntity(entity, world),
                                                      EcsFactory::GetPackedEntity(fieldEntity, world));
    // A new cell starts on the first layer material and asks for each of its views to be
    // refreshed, so its first look comes from the same systems as later changes. QuadrelFeature
    // deletes these update components after the view systems have run.
    world.GetPool<CellLayerMaterialIndex>().Add(entity).Value = 0;
    world.GetPool<UpdateCellLayerMaterial>().Add(entity);
    world.GetPool<UpdateWasCompleteBonusCellView>().Add(entity);
    world.GetPool<UpdateCompletedCellView>().Add(entity).IsActive = false;
    return entity;
}

void QuadrelFactory::CreateLineOutlines(engine::ecs::World& world, const QuadrelConfig& config,
                                        engine::scene::Transform* parent) {
    // One outline per line, rows first: an 8 x 8 board gets 16. They hang under the field's
    // parent, beside the field object and not inside it.
    for (int r = 0; r < config.FieldSize.x; ++r) CreateLineOutline(world, config, true, r, parent);
    for (int c = 0; c < config.FieldSize.y; ++c) CreateLineOutline(world, config, false, c, parent);
}

engine::ecs::Entity QuadrelFactory::CreateLineOutline(engine::ecs::World& world, const QuadrelConfig& config,
                                                      bool isRow, int lineIndex, engine::scene::Transform* parent) {
    const engine::ecs::Entity entity = world.NewEntity();
    world.GetPool<LineOutline>().Add(entity).Value = {isRow, lineIndex};
    auto& object = _templates.Instantiate(config.LineOutlinePrefab, parent);
    object.GetTransform().SetPosition(ProxyQuadrel::GetCenterLinePosition(isRow, lineIndex, config, world));
    EcsFactory::RegisterInEcs(object, world, entity);
    auto* outline = object.GetComponent<MonoLineOutline>();
    if (outline == nullptr) {
        throw std::logic_error("The outline template " + config.LineOutlinePrefab + " has no MonoLineOutline");
    }
    world.GetPool<MonoLineOutlineHolder>().Add(entity).Value = engine::scene::Handle(outline);
    // Sized once here from the config, then switched off, so an outline exists for each line but
    // none shows on a fresh board.
    outline->Init(ProxyQuadrel::GetLineSize(isRow, config));
    object.SetActive(false);
    return entity;
}

void QuadrelFactory::TryCompleteCellsByTutorial(const FieldCells& fieldCells) {
    if (_gameStateProvider.State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted) return;
    const auto& settings = _assetProvider.Settings().TutorialSettings;
    if (!settings) return;
    for (const glm::ivec2& coords : settings->StartCompletedCells) {
        // The list is the game's while each level has its own grid.
        if (!fieldCells.Contains(coords.x, coords.y)) {
            engine::core::Log::Warning(fmt::format(
                "TutorialSettings.StartCompletedCells: ({}, {}) lies outside the {} x {} board; skipped", coords.x,
                coords.y, fieldCells.Rows, fieldCells.Columns));
            continue;
        }
        const auto& cell = fieldCells.At(coords.x, coords.y);
        // GetOrCreate matters: CreateCell has already added UpdateCompletedCellView with IsActive
        // false, and this turns that same component to true before the view is drawn. A pair
        // listed twice ends in the same state as one listed once.
        EcsFactory::GetOrCreate<IsCompletedCell>(cell->Entity);
        EcsFactory::GetOrCreate<UpdateCompletedCellView>(cell->Entity).IsActive = true;
    }
}

} // namespace Core::Quadrels
