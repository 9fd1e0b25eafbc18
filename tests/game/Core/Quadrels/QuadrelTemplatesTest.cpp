#include "Core/Quadrels/QuadrelTemplates.h"

#include "Core/Quadrels/QuadrelViews.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core::Quadrels;

// Every shipped figure's stored shape is the one the authoring step derives from its parts, parts
// one unit apart, offsets from its first row and column; and the shipped set has what the board needs.
TEST(QuadrelTemplates, EveryShippedFigureStoresTheShapeItsPartsGive) {
    engine::storage::Resources resources(TB_RESOURCES_DIR);
    Infrastructure::AssetProvider assets(resources);
    engine::scene::TemplateRegistry templates;
    RegisterQuadrelTemplates(templates, assets);
    engine::scene::Scene scene("Figures");
    const auto figures = assets.LoadAll<FigureShape>(FiguresFolder);
    EXPECT_GE(figures.size(), 15U);
    for (const auto& [name, shape] : figures) {
        SCOPED_TRACE(name);
        auto& object = templates.Instantiate(std::string(FiguresFolder) + "/" + name, scene);
        auto& figure = *object.GetComponent<MonoQuadrelFigure>();
        const FigureSize stored = figure.GetFigureSize();
        EXPECT_TRUE(figure.ValidateFigureSize());
        std::vector<glm::ivec2> drawn = shape->PartCells();
        EXPECT_EQ(stored.Coords, drawn) << "the drawing's cells in part order";
        figure.SetPartsAndFigureSize();
        EXPECT_EQ(figure.GetFigureSize().Coords, stored.Coords);
        EXPECT_EQ(figure.GetFigureSize().MaxRowCoord, stored.MaxRowCoord);
        EXPECT_EQ(figure.GetFigureSize().MaxColumnCoord, stored.MaxColumnCoord);
    }
}

} // namespace
