/*
 * Assembles the board's systems into one feature, in the order they are to run. That order carries
 * the data: marker components are deleted at chosen points between systems, so each marker lives
 * from where it is added to the next delete of its type. Moving a system or a delete changes which
 * systems see a marker and whether they see it in the same pass or the next.
 */
#include "Core/Quadrels/QuadrelFeature.h"

#include "Common/Ecs/Features/ProxyFeature.h"
#include "Core/Quadrels/Bonuses/BonusSystems.h"
#include "Core/Quadrels/CellSystems.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorSystems.h"
#include "Core/Quadrels/FigureSystems.h"
#include "Core/Quadrels/InteractObjects/InteractObjectSystems.h"
#include "Core/Quadrels/Blasts/BlastSystems.h"
#include "Core/Quadrels/LineCollectors/LineCollector.h"

#include "engine/core/Log.h"

namespace Core::Quadrels {

using Common::Ecs::Features::ProxyFeature;

// All wiring happens here, so the choice between a board and no board is made once, for the level
// current at construction.
QuadrelFeature::QuadrelFeature(Infrastructure::ISystemFactory& factory, Common::Ecs::Shared::SharedDataProvider& shared,
                               const Levels::LevelUtils& levels) {
    // The level the scene is about to play; its service reads it only once the scene starts.
    const auto& level = levels.GetLevelConfigByCurrentLevelIndex();
    // Checked before the factory creates anything, so a level without a board does not build
    // systems that would look for its config.
    if (!level.QuadrelConfig) {
        engine::core::Log::Warning("The level " + level.Id + " has no QuadrelConfig; it has no board");
        return;
    }
    // Needed by the DelHere steps, which take the world as well as the feature.
    auto& world = shared.World();
    auto& feature = *this;
    // Field.
    ProxyFeature::Add(feature, factory.Create<InitFieldSystem>());
    // Figures.
    ProxyFeature::Add(feature, factory.Create<InitFigureSlotSystem>());
    ProxyFeature::Add(feature, factory.Create<SpawnFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<StartMoveFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<MoveFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<EndMoveFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<ReturnFigureToSlotSystem>());
    ProxyFeature::MakeDestroy<WasPlaceFigureToField>(feature);
    // Stands above the delete of CanCompleteCell, so CanCompleteCell marks added further down in
    // the previous pass are still present when a figure is placed.
    ProxyFeature::Add(feature, factory.Create<PlaceFigureToFieldSystem>());
    ProxyFeature::DelHere<UnderFigure>(feature, world);
    // UnderFigure has just been cleared, so marks from the last pass cannot mix with this one's.
    // Marks added from here on last until the same point in the next pass.
    ProxyFeature::Add(feature, factory.Create<CellUnderFigureSystem>());
    ProxyFeature::DelHere<CanCompleteCell>(feature, world);
    // Follows CellUnderFigureSystem, so it can work from this pass's UnderFigure marks.
    ProxyFeature::Add(feature, factory.Create<CanCompleteCellSystem>());
    // Bombs and rockets.
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::StartMoveSpecialFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::MoveSpecialFigureSystem>());
    ProxyFeature::DelHere<UnderSpecialFigure>(feature, world);
    // Unlike the figures above, bombs and rockets have their marks cleared before the end, return
    // and place systems, so those see only UnderSpecialFigure marks added in this same pass.
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::CellUnderSpecialFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::CellNearUnderSpecialFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::EndMoveSpecialFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::ReturnSpecialFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::PlaceSpecialFigureToFieldSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::BombFigureSystem>());
    ProxyFeature::Add(feature, factory.Create<SpecialFigures::RocketFigureSystem>());
    // Cells.
    ProxyFeature::DelHere<CanCompleteLine>(feature, world);
    // Starts from a board without CanCompleteLine marks. Nothing deletes them again before the
    // view systems further down, so what is added here can still be shown in this pass.
    ProxyFeature::Add(feature, factory.Create<CanCompleteLineCellSystem>());
    ProxyFeature::Add(feature, factory.Create<PossibleCompletedLinesSystem>());
    ProxyFeature::Add(feature, factory.Create<TryCompleteLinesSystem>());
    ProxyFeature::Add(feature, factory.Create<CompleteBySpecialFigureCellSystem>());
    ProxyFeature::Add(feature, factory.Create<RestartCellSystem>());
    ProxyFeature::Add(feature, factory.Create<RemoveCompleteFromCellSystem>());
    // The four deletes after it make the animation and update components one-shot: they are gone
    // before the next pass, so a view is not refreshed again without a new request.
    ProxyFeature::Add(feature, factory.Create<UpdateCellViewSystem>());
    ProxyFeature::DelHere<PlayCompleteCellAnimation>(feature, world);
    ProxyFeature::DelHere<PlayCompleteLineAnimation>(feature, world);
    ProxyFeature::DelHere<UpdateCompletedCellView>(feature, world);
    ProxyFeature::DelHere<UpdateWasCompleteBonusCellView>(feature, world);
    // UpdateCellLayerMaterial has its own delete straight after this system, for the same one-shot
    // effect.
    ProxyFeature::Add(feature, factory.Create<UpdateCellLayerMaterialSystem>());
    ProxyFeature::DelHere<UpdateCellLayerMaterial>(feature, world);
    ProxyFeature::Add(feature, factory.Create<UpdateCanCompleteLineCellViewSystem>());
    ProxyFeature::Add(feature, factory.Create<UpdateLineOutlineSystem>());
    // Bonuses.
    ProxyFeature::Add(feature, factory.Create<Bonuses::SpawnBonusSystem>());
    ProxyFeature::Add(feature, factory.Create<Bonuses::CanCollectBonusSystem>());
    ProxyFeature::Add(feature, factory.Create<Bonuses::CollectBonusSystem>());
    // Line collector.
    ProxyFeature::Add(feature, factory.Create<InitLineCollectorSystem>());
    // The collectors come after the cell systems, so requests those make already exist when the
    // start systems run.
    ProxyFeature::Add(feature, factory.Create<StartLineCollectorSystem>());
    // Figure collector.
    ProxyFeature::Add(feature, factory.Create<FigureCollectors::InitFigureCollectorSystem>());
    ProxyFeature::Add(feature, factory.Create<FigureCollectors::StartFigureCollectorSystem>());
    // Interaction.
    ProxyFeature::Add(feature, factory.Create<InteractObjects::InitInteractObjectSystem>());
    // Interaction is last, so whatever it adds is first seen by the systems above on the next
    // pass.
    ProxyFeature::Add(feature, factory.Create<InteractObjects::FigureSlotInteractSystem>());
}

} // namespace Core::Quadrels
