/*
 * Gives tween tests a ready scene and full control of time: members build the objects, SetUp adds
 * the interface components and wakes the scene, and nothing moves until Frames ticks the manager.
 * A fixture that overrides SetUp or TearDown calls the base version too.
 */
#pragma once
// A scene with one plain object and one interface element under a canvas, and a tween manager
// stepped in frames of 0.1 s, running or paused.
#include "engine/scene/Scene.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace tweentest {

// Compares component by component, so each axis must differ by less than eps; it is not a limit on
// the distance.
inline bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3F) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

// Members are built in declaration order: the references need the scene before them. The manager
// comes last, so it is destroyed before the scene its tweens act on.
struct TweenScene : testing::Test {
    engine::scene::Scene scene{"Tweens"};
    engine::scene::SceneObject& box = scene.CreateObject("Box");
    engine::scene::Transform& transform = box.GetTransform();
    engine::scene::SceneObject& canvasObject = scene.CreateObject("Canvas");
    engine::scene::SceneObject& panel = canvasObject.CreateChild("Panel");
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    engine::tween::TweenManager tweens;

    void SetUp() override {
        // The current screen is static state shared by the whole process, which is why TearDown
        // sets it back to a default one.
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
        canvasObject.AddComponent<engine::ui::Canvas>();
        canvasObject.AddComponent<engine::ui::RectTransform>();
        rect = &panel.AddComponent<engine::ui::RectTransform>();
        group = &panel.AddComponent<engine::ui::CanvasGroup>();
        scene.Awake();
    }
    void TearDown() override { engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo{}); }

    void Frames(int count, bool paused = false) {
        // Tick takes the scaled step first and the unscaled step second. A pause zeroes only the
        // first, so ten paused frames still add 1 s of unscaled time.
        for (int i = 0; i < count; ++i) tweens.Tick(paused ? 0.0F : 0.1F, 0.1F);
    }
};

} // namespace tweentest
