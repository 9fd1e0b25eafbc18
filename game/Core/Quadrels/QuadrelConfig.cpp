/*
 * Checks a loaded board config for values the board can't work with, reporting each problem under
 * the key it belongs to. Single values and empty lists come first, then the entries of each list.
 * The field size leads, because the line count and the figure sizes are measured against it.
 */
#include "Core/Quadrels/QuadrelConfig.h"

#include "engine/storage/ReadContext.h"

#include <fmt/format.h>

#include <algorithm>

namespace Core::Quadrels {

void QuadrelConfig::CheckValues(const std::string& fileLabel) const {
    engine::storage::ReadContext ctx(fileLabel);
    // The scope lives until the lambda ends, so the key is in place while Fail reports the
    // problem.
    const auto fail = [&ctx](const char* key, const std::string& problem) {
        const engine::storage::KeyScope scope(ctx, key);
        ctx.Fail(problem);
    };
    if (FieldSize.x < 1 || FieldSize.y < 1) fail("FieldSize", "the board needs at least one row and one column");
    if (CellSize.x <= 0 || CellSize.y <= 0) fail("CellSize", "cells need a size above 0");
    if (CellLayerMaterials.empty()) fail("CellLayerMaterials", "the cells need at least one background material");
    if (FigurePrefabs.empty()) fail("FigurePrefabs", "the board needs at least one figure");
    if (FigurePartSprites.empty()) fail("FigurePartSprites", "figures need at least one part sprite");
    if (MaxBonusCount < 0) fail("MaxBonusCount", "must not be below 0");
    if (SpawnSuitableFigureAttempts < 0) fail("SpawnSuitableFigureAttempts", "must not be below 0");
    // The shorter side is the limit for rows and columns alike: an 8 x 10 board allows 1 to 8.
    if (ClearLinesCount < 1 || ClearLinesCount > std::min(FieldSize.x, FieldSize.y)) {
        fail("ClearLinesCount", fmt::format("must lie in 1..{} (the shorter side), got {}",
                                            std::min(FieldSize.x, FieldSize.y), ClearLinesCount));
    }
    const auto checkList = [&ctx](const char* key, const auto& list, const auto& check) {
        const engine::storage::KeyScope scope(ctx, key);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Nested in the list's own scope, so a problem is reported under both the key and the
            // entry's index.
            const engine::storage::KeyScope index(ctx, i);
            check(list[i]);
        }
    };
    checkList("CellLayerMaterials", CellLayerMaterials, [&ctx](const auto& material) {
        if (!material) ctx.Fail("a background needs its material");
    });
    checkList("FigurePartSprites", FigurePartSprites, [&ctx](const std::string& sprite) {
        if (sprite.empty()) ctx.Fail("a part sprite needs a name");
    });
    checkList("BonusDatas", BonusDatas, [&ctx](const Bonuses::BonusData& bonus) {
        if (!bonus.Config) ctx.Fail("a bonus needs its config");
        // Written as a negation so that a NaN weight would fail too; Weight < 0 would let it
        // through.
        if (!(bonus.Weight >= 0)) ctx.Fail("a bonus's Weight must not be below 0");
    });
    checkList("FigurePrefabs", FigurePrefabs, [this, &ctx](const engine::storage::AssetRef<FigureShape>& figure) {
        // Relies on Fail not returning, since the next statement dereferences the figure.
        if (!figure) ctx.Fail("a figure needs its drawing");
        const auto parts = figure->PartCells();
        if (parts.empty()) ctx.Fail("the figure " + figure.Name() + " has no parts");
        int rows = 0;
        int columns = 0;
        for (const glm::ivec2& part : parts) {
            // Part cells count from 0, hence the + 1: parts {0,0}, {0,1} and {1,0} need 2 rows and
            // 2 columns. The figure isn't turned to make it fit.
            rows = std::max(rows, part.x + 1);
            columns = std::max(columns, part.y + 1);
        }
        if (rows > FieldSize.x || columns > FieldSize.y) {
            ctx.Fail(fmt::format("the figure {} ({} x {}) is larger than the {} x {} board", figure.Name(), rows,
                                 columns, FieldSize.x, FieldSize.y));
        }
    });
}

} // namespace Core::Quadrels
