#include "engine/scene/Renderer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

namespace {

using engine::scene::Renderer;

// Each copy of a template owns its material's colours: recolouring one object leaves the others.
TEST(Renderer, ACopysMaterialColoursAreItsOwn) {
    engine::scene::TemplateRegistry templates;
    auto& prototype = templates.CreatePrototype("Unit");
    prototype.AddComponent<Renderer>().SetMaterialColor("_Color", {1, 1, 1, 1});
    engine::scene::Scene scene("Battle");
    auto& a = *templates.Instantiate("Unit", scene).GetComponent<Renderer>();
    auto& b = *templates.Instantiate("Unit", scene).GetComponent<Renderer>();
    a.SetMaterialColor("_Color", {1, 0, 0, 0.5F});
    EXPECT_EQ(a.GetMaterialColor("_Color"), glm::vec4(1, 0, 0, 0.5F));
    EXPECT_EQ(b.GetMaterialColor("_Color"), glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(b.HasMaterialColor("_Black"));
    EXPECT_EQ(b.GetMaterialColor("_Black"), glm::vec4(1)) << "a colour the material lacks reads white";
}

// Drawn: the colour times the tint, then lifted toward the dark colour (white shows white).
TEST(Renderer, TheDrawnColourIsTintedAndLiftedByTheDarkColour) {
    Renderer renderer;
    renderer.Color = {0.5F, 1, 1, 1};
    EXPECT_EQ(renderer.DrawColor(), glm::vec4(0.5F, 1, 1, 1));
    renderer.SetMaterialColor("_Color", {1, 0.5F, 1, 0.5F});
    renderer.SetMaterialColor("_Black", {0, 0, 0, 1});
    EXPECT_EQ(renderer.DrawColor(), glm::vec4(0.5F, 0.5F, 1, 0.5F));
    renderer.SetMaterialColor("_Black", {1, 1, 1, 1});
    EXPECT_EQ(renderer.DrawColor(), glm::vec4(1, 1, 1, 0.5F));
}

} // namespace
