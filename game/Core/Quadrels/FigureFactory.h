/*
 * Builds the entities and objects behind the figure slots. A slot is registered once with
 * InitFigureSlot, and CreateFigure can then fill it each time it becomes free. The two picking
 * helpers, for template and part sprite, serve CreateFigure but can also be called alone.
 */
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Deps.h"
#include "engine/scene/TemplateRegistry.h"

#include <map>
#include <optional>
#include <string>

namespace Core::Quadrels {

// A forward declaration is enough, as the class is only passed by reference here.
class MonoQuadrelFigureSlot;

// Makes the slots' entities and the figures that wait in them.
class FigureFactory {
public:
    using Deps = engine::di::Deps<FigureService, Levels::LevelService, Common::Ecs::Shared::SharedDataProvider,
                                  Common::Save::GameStateProvider, Infrastructure::AssetProvider,
                                  engine::scene::TemplateRegistry>;
    // Only references are stored, so the services must outlive the factory.
    FigureFactory(FigureService& figureService, Levels::LevelService& levelService,
                  Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                  Common::Save::GameStateProvider& gameStateProvider, Infrastructure::AssetProvider& assetProvider,
                  engine::scene::TemplateRegistry& templates)
        : _figureService(figureService), _levelService(levelService), _sharedDataProvider(sharedDataProvider),
          _gameStateProvider(gameStateProvider), _assetProvider(assetProvider), _templates(templates) {}

    // The index is kept as SlotIndex, by which SpawnFigureSystem decides which free slot is filled
    // first.
    engine::ecs::Entity InitFigureSlot(MonoQuadrelFigureSlot& figureSlot, int slotIndex);
    // The slot must come from InitFigureSlot and hold no figure yet. `isNeedSuitable` is a wish,
    // not a promise: when the search fails a random template is used. Throws std::logic_error if
    // the slot has no spawn point or the template has no MonoQuadrelFigure.
    engine::ecs::Entity CreateFigure(engine::ecs::Entity slotEntity, bool isNeedSuitable);
    // Up to SpawnSuitableFigureAttempts templates in list order from a random one.
    [[nodiscard]] bool TryFindSuitableFigurePrefab(std::string& figurePrefab) const;
    // A random part sprite of the config when `figurePartSprite` is empty.
    void UpdateFigurePartSprite(MonoQuadrelFigureHolder& figureHolder, const std::string& figurePartSprite) const;

private:

    FigureService& _figureService;
    Levels::LevelService& _levelService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
    Infrastructure::AssetProvider& _assetProvider;
    engine::scene::TemplateRegistry& _templates;
};

} // namespace Core::Quadrels
