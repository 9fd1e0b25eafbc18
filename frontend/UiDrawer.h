#pragma once
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace engine::scene {
class SceneManager;
class SceneObject;
}
namespace engine::ui {
class Canvas;
class Image;
class Text;
}

namespace frontend {

class Painter;

// Draws the interface trees over the scene: every active root canvas in sorting order, those
// marked to draw over everything after all the others, each depth first (children over their parent, later siblings over earlier ones). Images show their
// sprite (or a flat rectangle of their colour) cut by the fill amount; texts show their coloured
// runs and inline sprites, centred and wrapped in their rectangle; canvas groups fade whole
// branches; a scroll view clips what is under it to its own rectangle.
class UiDrawer {
public:
    void Draw(const engine::scene::SceneManager& scenes, Painter& painter);
    void DrawCanvas(const engine::ui::Canvas& canvas, Painter& painter);

private:
    void DrawObject(const engine::scene::SceneObject& object, const engine::ui::Rect& parentRect, float parentAlpha,
                    float scale, Painter& painter);
    static void DrawImage(const engine::ui::Image& image, const engine::ui::Rect& rect, float alpha, Painter& painter);
    static void DrawText(const engine::ui::Text& text, const engine::ui::Rect& rect, float alpha, float scale,
                         Painter& painter);
};

} // namespace frontend
