#pragma once
#include "Core/Quadrels/Bonuses/BonusConfig.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorTemplates.h"
#include "Core/Quadrels/FigureSize.h"
#include "Core/Quadrels/Blasts/BlastTemplates.h"
#include "Core/Shakes/ShakeEffectSystem.h"
#include "Inventories/ItemConfig.h"

#include "engine/scene/Material.h"
#include "engine/storage/AssetRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Core::Quadrels {

// Names of the board's templates built in code.
inline constexpr const char* FieldTemplateName = "Quadrels/Field";
inline constexpr const char* CellTemplateName = "Quadrels/Cell";
inline constexpr const char* LineOutlineTemplateName = "Quadrels/LineOutline";
// Folder of the figure drawings; each registers a template under its asset name.
inline constexpr const char* FiguresFolder = "Quadrels/Figures";

// A level's board.
struct QuadrelConfig {
    std::string FieldPrefab = FieldTemplateName;
    std::string CellPrefab = CellTemplateName;
    // x: rows, y: columns.
    glm::ivec2 FieldSize{8, 8};
    // x: step between columns along world x; y: step between rows along world z.
    glm::vec2 CellSize{1, 1};
    // A figure's x and z scale while it waits in a slot.
    glm::vec2 FigureInSlotSize{1, 1};
    float SpawnFigureAnimationTime = 0.5F;
    glm::vec3 MoveFigureOffset{0, 0.5F, 1};
    float StartMoveFigureLerpTime = 0.1F;
    float AddMoveFigureZMultiplier = 0.1F;
    float AddMoveFigureXMultiplier = 0.1F;
    // Cell backgrounds, cycled as lines are cleared.
    std::vector<engine::storage::AssetRef<engine::scene::Material>> CellLayerMaterials;
    int SpawnSuitableFigureAttempts = 5;
    // Figure templates by their drawings' asset names.
    std::vector<engine::storage::AssetRef<FigureShape>> FigurePrefabs;
    // The special figures' items: the run zeroes them at its start and battles drop them.
    engine::storage::AssetRef<Inventories::ItemConfig> BombConfig;
    engine::storage::AssetRef<Inventories::ItemConfig> RocketConfig;
    std::string BombPrefab = SpecialFigures::BombTemplateName;
    std::string RocketPrefab = SpecialFigures::RocketTemplateName;
    // Played where a bomb or rocket lands; none when absent.
    std::shared_ptr<Common::Ecs::Effects::SpawnEffectData> BombEffect;
    std::shared_ptr<Common::Ecs::Effects::SpawnEffectData> RocketEffect;
    std::string FigureCollectorPrefab = FigureCollectors::FigureCollectorTemplateName;
    std::string LineCollectorPrefab = "Quadrels/LineCollector";
    std::string LineExplosionPrefab = "Quadrels/LineExplosion";
    std::string LineOutlinePrefab = LineOutlineTemplateName;
    // Seconds of hesitation before a hint: after the last pick-up, and after the last board event.
    float PickUpFigureHintDelay = 0.5F;
    float PlaceFigureToFieldHintDelay = 0.5F;
    // Adjacent lines the no-moves relief empties.
    int ClearLinesCount = 3;
    // The camera shake by the number of lines cleared at once; the last entry for more.
    std::vector<Shakes::ShakeIntensityType> LineCollectorShakeIntensities;
    // Sprite names a new figure draws its parts' look from.
    std::vector<std::string> FigurePartSprites;
    // Bonuses on the board at most, and the kinds drawn for it.
    int MaxBonusCount = 4;
    std::vector<Bonuses::BonusData> BonusDatas;

    // Throws DataError naming fileLabel and the key of tuning no board can be built or played with.
    void CheckValues(const std::string& fileLabel) const;

    template <class V>
    void Fields(V& v) {
        v("FieldPrefab", FieldPrefab);
        v("CellPrefab", CellPrefab);
        v("FieldSize", FieldSize);
        v("CellSize", CellSize);
        v("FigureInSlotSize", FigureInSlotSize);
        v("SpawnFigureAnimationTime", SpawnFigureAnimationTime);
        v("MoveFigureOffset", MoveFigureOffset);
        v("StartMoveFigureLerpTime", StartMoveFigureLerpTime);
        v("AddMoveFigureZMultiplier", AddMoveFigureZMultiplier);
        v("AddMoveFigureXMultiplier", AddMoveFigureXMultiplier);
        v("CellLayerMaterials", CellLayerMaterials);
        v("SpawnSuitableFigureAttempts", SpawnSuitableFigureAttempts);
        v("FigurePrefabs", FigurePrefabs);
        v("BombConfig", BombConfig);
        v("RocketConfig", RocketConfig);
        v("BombPrefab", BombPrefab);
        v("RocketPrefab", RocketPrefab);
        v("BombEffect", BombEffect);
        v("RocketEffect", RocketEffect);
        v("FigureCollectorPrefab", FigureCollectorPrefab);
        v("LineCollectorPrefab", LineCollectorPrefab);
        v("LineExplosionPrefab", LineExplosionPrefab);
        v("LineOutlinePrefab", LineOutlinePrefab);
        v("PickUpFigureHintDelay", PickUpFigureHintDelay);
        v("PlaceFigureToFieldHintDelay", PlaceFigureToFieldHintDelay);
        v("ClearLinesCount", ClearLinesCount);
        v("LineCollectorShakeIntensities", LineCollectorShakeIntensities);
        v("FigurePartSprites", FigurePartSprites);
        v("MaxBonusCount", MaxBonusCount);
        v("BonusDatas", BonusDatas);
    }
};

} // namespace Core::Quadrels
