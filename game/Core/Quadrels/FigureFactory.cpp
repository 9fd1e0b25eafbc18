/*
 * Turns scene slots into entities and fills them with figures built from templates. InitFigureSlot
 * has to run first for a slot, because CreateFigure reads the spawn point through the holder it
 * adds. CreateFigure picks a template name, places the object at the slot, gives its parts one
 * sprite and links the figure to the slot through FigureHolder. That link is what later tells
 * which slot a figure belongs to.
 */
#include "Core/Quadrels/FigureFactory.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"
#include "Core/Quadrels/QuadrelTemplates.h"
#include "Core/Quadrels/QuadrelViews.h"

#include "engine/core/Random.h"

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

engine::ecs::Entity FigureFactory::InitFigureSlot(MonoQuadrelFigureSlot& figureSlot, int slotIndex) {
    auto& world = _sharedDataProvider.World();
    const engine::ecs::Entity entity = world.NewEntity();
    EcsFactory::RegisterInEcs(figureSlot.GetObject(), world, entity);
    world.GetPool<FigureSlot>().Add(entity);
    world.GetPool<MonoQuadrelFigureSlotHolder>().Add(entity).Value = engine::scene::Handle(figureSlot);
    world.GetPool<SlotIndex>().Add(entity).Value = slotIndex;
    return entity;
}

// The template is chosen in three steps: the tutorial figure while the first placement is still to
// be done, then a fitting one if asked for, then a random one.
engine::ecs::Entity FigureFactory::CreateFigure(engine::ecs::Entity slotEntity, bool isNeedSuitable) {
    auto& world = _sharedDataProvider.World();
    const auto& config = _levelService.GetQuadrelConfig();
    const engine::ecs::Entity entity = world.NewEntity();
    // The slot counts as taken from here on: FigureService::FindSlotEntityByFigure compares this
    // packed entity to find the figure's slot.
    world.GetPool<FigureHolder>().Add(slotEntity).Value = EcsFactory::GetPackedEntity(entity, world);

    std::string prefab;
    const auto& tutorial = _assetProvider.Settings().TutorialSettings;
    // This takes precedence over isNeedSuitable; without tutorial settings or a prefab name the
    // normal choice applies.
    if (!_gameStateProvider.State().TutorialState.FirstPlaceFigureToFieldTutorialCompleted && tutorial &&
        !tutorial->FigurePrefab.empty()) {
        prefab = tutorial->FigurePrefab;
    } else if (!isNeedSuitable || !TryFindSuitableFigurePrefab(prefab)) {
        // The upper bound is the list size and the result is used directly as an index, so Range
        // must exclude it. FigurePrefabs must not be empty here.
        const int index = engine::core::Random::Range(0, static_cast<int>(config.FigurePrefabs.size()));
        prefab = config.FigurePrefabs[static_cast<std::size_t>(index)].Name();
    }

    const auto* slot = world.GetPool<MonoQuadrelFigureSlotHolder>().Get(slotEntity).Value.Get();
    const auto* spawn = slot != nullptr ? slot->SpawnPoint() : nullptr;
    if (spawn == nullptr) throw std::logic_error("A figure slot has lost its spawn point");
    auto& object = _templates.Instantiate(prefab, spawn->GetPosition(), spawn->GetRotation());
    auto* figure = object.GetComponent<MonoQuadrelFigure>();
    if (figure == nullptr) throw std::logic_error("The figure template " + prefab + " has no MonoQuadrelFigure");
    auto& holder = world.GetPool<MonoQuadrelFigureHolder>().Add(entity);
    holder.Value = engine::scene::Handle(figure);
    figure->UpdateHints(false);
    // The empty name asks for a random sprite from the config.
    UpdateFigurePartSprite(holder, {});
    // Scaled down only after instantiation, since the height is kept from the object's own scale.
    object.GetTransform().SetLocalScale(_figureService.GetFigureScaleInSlot(object.GetTransform().GetLocalScale()));
    EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Quadrel>().Add(entity);
    world.GetPool<Figure>().Add(entity);
    return entity;
}

// On failure the output is empty, and CreateFigure falls back to a random template.
bool FigureFactory::TryFindSuitableFigurePrefab(std::string& figurePrefab) const {
    figurePrefab.clear();
    const auto& prefabs = _levelService.GetQuadrelConfig().FigurePrefabs;
    if (prefabs.empty()) return false;
    const int count = static_cast<int>(prefabs.size());
    int index = engine::core::Random::Range(0, count);
    // With 5 templates, a start at 3 and 4 attempts, the indices tried are 3, 4, 0 and 1. More
    // attempts than templates only repeat earlier checks.
    for (int attempt = 0; attempt < _levelService.GetQuadrelConfig().SpawnSuitableFigureAttempts; ++attempt) {
        const auto& prefab = prefabs[static_cast<std::size_t>(index)];
        if (prefab && _figureService.CanAnyPlace(TemplateFigureSize(*prefab))) {
            figurePrefab = prefab.Name();
            return true;
        }
        index = (index + 1) % count;
    }
    return false;
}

void FigureFactory::UpdateFigurePartSprite(MonoQuadrelFigureHolder& figureHolder,
                                           const std::string& figurePartSprite) const {
    auto* figure = figureHolder.Value.Get();
    if (figure == nullptr) return;
    std::string sprite = figurePartSprite;
    const auto& sprites = _levelService.GetQuadrelConfig().FigurePartSprites;
    if (sprite.empty() && !sprites.empty()) {
        // Drawn once before the loop, so all parts of a figure share one sprite. If the config has
        // none either, the empty name is written as it is.
        sprite = sprites[static_cast<std::size_t>(engine::core::Random::Range(0, static_cast<int>(sprites.size())))];
    }
    // The figure remembers the name too, because PlaceFigureToFieldSystem copies it to the cells
    // the figure fills.
    figure->SetFigurePartSprite(sprite);
    for (const auto& part : figure->Parts()) {
        if (const auto* view = part.Get()) {
            if (auto* renderer = view->SpriteRenderer.Get()) renderer->SpriteName = sprite;
        }
    }
}

} // namespace Core::Quadrels
