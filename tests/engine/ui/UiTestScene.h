/*
 * Gives interface tests an active scene with a root canvas, and a helper that adds elements to it.
 */
#pragma once
#include "engine/scene/SceneManager.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

// A 720 x 1280 screen and one root canvas at reference resolution (scale 1).
struct UiTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene* scene = nullptr;
    engine::scene::SceneObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;

    // A fixture that overrides this calls it first, since canvasObject is null until then.
    void SetUp() override {
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
        scene = &scenes.CreateScene("Ui");
        scenes.SetActiveScene(*scene);
        scene->Awake();
        canvasObject = &scene->CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::RectTransform>();
    }
    // The current screen is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{}); }

    // A child element at a centre point (in pixels of the canvas) of a size.
    engine::ui::RectTransform& Element(engine::scene::SceneObject& parent, const std::string& name,
                                       glm::vec2 centre, glm::vec2 size) {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        // With the anchor at the parent's corner and the pivot in the middle, the position is
        // measured from that corner: {100, 40} centres a child in a 200 x 80 parent.
        rect.SetAnchor({0, 0});
        rect.Pivot = {0.5F, 0.5F};
        rect.SizeDelta = size;
        rect.AnchoredPosition = centre;
        return rect;
    }
};

} // namespace uitest
