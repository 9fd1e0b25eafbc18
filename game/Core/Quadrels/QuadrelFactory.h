/*
 * Declares the builder of a level's board. CreateField is the entry point and calls the other
 * creators in the order they depend on each other. The factory holds no board state: the result
 * lives in the ECS world and in the field provider.
 */
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelConfig.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Deps.h"
#include "engine/scene/TemplateRegistry.h"

#include <glm/gtc/quaternion.hpp>

namespace Core::Quadrels {

// Builds the field with its cells and line outlines.
class QuadrelFactory {
public:
    using Deps = engine::di::Deps<Levels::LevelService, QuadrelFieldProvider, Common::Ecs::Shared::SharedDataProvider,
                                  Common::Save::GameStateProvider, Infrastructure::AssetProvider,
                                  engine::scene::TemplateRegistry>;
    // Keeps references only, so all six services must outlive the factory.
    QuadrelFactory(Levels::LevelService& levelService, QuadrelFieldProvider& fieldProvider,
                   Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                   Common::Save::GameStateProvider& gameStateProvider, Infrastructure::AssetProvider& assetProvider,
                   engine::scene::TemplateRegistry& templates)
        : _levelService(levelService), _fieldProvider(fieldProvider), _sharedDataProvider(sharedDataProvider),
          _gameStateProvider(gameStateProvider), _assetProvider(assetProvider), _templates(templates) {}

    // The centre of the cell at row 0, column 0 round the grid's centre, and any cell from it.
    [[nodiscard]] glm::vec3 GetStartCellPosition(const glm::vec3& centerPoint) const;
    // The start value must come from GetStartCellPosition for the same level, as both use its
    // FieldSize and CellSize.
    [[nodiscard]] glm::vec3 GetCellPosition(const glm::vec3& start, int row, int column) const;
    // Returns the field entity. Throws std::logic_error when the field, cell or outline template
    // lacks its view component.
    engine::ecs::Entity CreateField(const glm::vec3& position, const glm::quat& rotation, engine::scene::Transform* parent);
    // Stores the indices as the cell's Coords but does not enter the cell in FieldCells; the
    // caller does that, as CreateField shows.
    engine::ecs::Entity CreateCell(const QuadrelConfig& config, engine::ecs::Entity fieldEntity,
                                   engine::scene::Transform* parent, const glm::vec3& position,
                                   const glm::quat& rotation, int rowIndex, int columnIndex, engine::ecs::World& world);
    void CreateLineOutlines(engine::ecs::World& world, const QuadrelConfig& config, engine::scene::Transform* parent);
    // The index counts rows from the top of the range 0 to FieldSize.x - 1 when isRow is true, and
    // columns up to FieldSize.y - 1 otherwise.
    engine::ecs::Entity CreateLineOutline(engine::ecs::World& world, const QuadrelConfig& config, bool isRow,
                                          int lineIndex, engine::scene::Transform* parent);
    // Fills the tutorial's cells while the first placement is still to come; a pair outside this
    // board is skipped with a warning.
    void TryCompleteCellsByTutorial(const FieldCells& fieldCells);

private:
    [[nodiscard]] engine::ecs::World& World() const { return _sharedDataProvider.World(); }

    // Asked for the config on each build, so a factory can serve one level after another.
    Levels::LevelService& _levelService;
    // Written by CreateField alone, which replaces the field set before.
    QuadrelFieldProvider& _fieldProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    // Read, like the asset provider, just for the tutorial cells.
    Common::Save::GameStateProvider& _gameStateProvider;
    Infrastructure::AssetProvider& _assetProvider;
    engine::scene::TemplateRegistry& _templates;
};

} // namespace Core::Quadrels
