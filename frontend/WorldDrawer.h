#pragma once
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace engine::scene {
class Camera;
class SceneManager;
}

namespace frontend {

class Painter;

// Draws the scene objects' renderers through the active scene's main camera, in order of sorting
// layer and then order within it. A sprite with a picture is drawn as it; anything else as a flat
// shape in the renderer's colour carrying the sprite's (or mesh's) name, so every object shows.
class WorldDrawer {
public:
    WorldDrawer();

    // Layers drawn first to last; a layer not listed comes after them, by name.
    std::vector<std::string> SortingLayers{"Background", "Default", "Foreground"};
    // World units a sprite's pixels take; an icon glyph or a shape without a picture is one unit square.
    float PixelsPerUnit = 100;

    void Draw(const engine::scene::SceneManager& scenes, Painter& painter);

    // The active scene's camera tagged "MainCamera", else its first enabled camera; null when none.
    [[nodiscard]] static engine::scene::Camera* FindMainCamera(const engine::scene::SceneManager& scenes);

private:
    [[nodiscard]] int LayerRank(const std::string& layer) const;

    // Looks at the origin from in front when a scene has no camera of its own.
    engine::scene::Scene _fallbackScene{"FrontendFallback"};
    engine::scene::Camera* _fallbackCamera = nullptr;
};

} // namespace frontend
