/*
 * Puts a tutorial view on a scene object and checks that switching the highlight on raises the
 * canvas and shows the hint children, and that switching it off takes both back. Setup hands over
 * the canvas and the hints, and Init the sorting order used while highlighted.
 */
#include "Common/Tutorials/TutorialView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialView, LiftsItsCanvasAndShowsItsHintObjectsOnlyWhileHighlighted) {
    engine::scene::SceneManager scenes;
    auto& scene = scenes.CreateScene("Test");
    auto& element = scene.CreateObject("Button");
    auto& canvas = element.AddComponent<engine::ui::Canvas>();
    // Starting from 0, the 7 seen below can only come from Init.
    canvas.SortingOrder = 0;
    auto& hint = element.CreateChild("Finger");
    hint.SetActive(false);
    auto& view = element.AddComponent<Common::Tutorials::TutorialView>();
    view.Setup(&canvas, {&hint});
    view.Init(7);

    view.SetActiveTutorial(true);
    EXPECT_TRUE(canvas.OverrideSorting);
    EXPECT_EQ(canvas.SortingOrder, 7);
    EXPECT_TRUE(hint.IsActiveSelf());

    view.SetActiveTutorial(false);
    EXPECT_FALSE(canvas.OverrideSorting);
    EXPECT_FALSE(hint.IsActiveSelf());
}

TEST(TutorialView, WithoutCanvasOnlyTheHintObjectsFollow) {
    engine::scene::SceneManager scenes;
    auto& scene = scenes.CreateScene("Test");
    auto& element = scene.CreateObject("Panel");
    auto& hint = element.CreateChild("Arrow");
    auto& view = element.AddComponent<Common::Tutorials::TutorialView>();
    view.Setup(nullptr, {&hint});
    // Init is left out, as without a canvas there is no sorting order to apply.
    view.SetActiveTutorial(false);
    EXPECT_FALSE(hint.IsActiveSelf());
    // The view was given this object earlier, so it has to notice that the object is gone.
    hint.Destroy();
    view.SetActiveTutorial(true);
    SUCCEED() << "a hint object gone with its scene is skipped";
}

} // namespace
