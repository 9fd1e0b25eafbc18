/*
 * Builds the layered backgrounds in code, registers a template for each look, and places the
 * points they spawn at. A look is a table of three rows, and one builder turns a table into a root
 * with the scrolling component, a child object per row and the row's segments below it. The
 * components hold handles to the objects made in the same call.
 */
#include "Core/Parallaxes/ParallaxTemplates.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Core/Parallaxes/MonoParallax.h"

#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

#include <array>
#include <string>

namespace Core::Parallaxes {
namespace {

// The tables below fill this by position, so reordering the fields means reordering every row of
// every table.
struct LayerLook {
    const char* Name;
    float Speed;
    // Height of the band and its centre above the root, and how far behind the root it sits.
    float Height;
    float Y;
    float Depth;
    glm::vec4 Color;
};

using BackgroundLook = std::array<LayerLook, 3>;

void BuildBackground(engine::scene::SceneObject& root, const BackgroundLook& look) {
    auto& background = root.AddComponent<MonoParallax>();
    // Rises by 10 a row: far gets -30, middle -20 and near -10.
    int order = -30;
    for (const LayerLook& layerLook : look) {
        auto& layerObject = root.CreateChild(layerLook.Name);
        // The row's object carries the depth alone; the height goes on each segment.
        layerObject.GetTransform().SetLocalPosition({0, 0, layerLook.Depth});
        auto& layer = layerObject.AddComponent<ParallaxLayer>();
        layer.Speed = layerLook.Speed;
        // The same length that spaces the segments below, because the wrap works from it: with
        // three segments, a row's length less one segment is 60 - 20 = 40 units.
        layer.ObjectLength = SegmentLength;
        for (int i = 0; i < SegmentsPerLayer; ++i) {
            auto& segment = layerObject.CreateChild("Segment" + std::to_string(i));
            // Segments 0, 1 and 2 stand at x = -20, 0 and 20.
            segment.GetTransform().SetLocalPosition({SegmentLength * static_cast<float>(i - 1), layerLook.Y, 0});
            // The band is a child, so a segment's own transform stays unscaled for the wrap.
            auto& band = segment.CreateChild("Band");
            band.GetTransform().SetLocalScale({SegmentLength, layerLook.Height, 1});
            auto& renderer = band.AddComponent<engine::scene::Renderer>();
            renderer.Color = layerLook.Color;
            renderer.SortingLayer = "Background";
            renderer.SortingOrder = order;
            layer.ParallaxObjects.emplace_back(segment);
        }
        background.Layers.emplace_back(layer);
        order += 10;
    }
}

// Far sky band, middle hills, near ground, per chapter.
const BackgroundLook Forest{{
    {"Far", 0.2F, 14, 2, 3, {0.55F, 0.75F, 0.9F, 1}},
    {"Middle", 0.5F, 6, -2, 2, {0.25F, 0.5F, 0.3F, 1}},
    {"Near", 1, 4, -5, 1, {0.2F, 0.35F, 0.15F, 1}},
}};
// The same geometry and speeds as Forest; the colours alone differ.
const BackgroundLook Swamp{{
    {"Far", 0.2F, 14, 2, 3, {0.6F, 0.65F, 0.55F, 1}},
    {"Middle", 0.5F, 6, -2, 2, {0.3F, 0.4F, 0.3F, 1}},
    {"Near", 1, 4, -5, 1, {0.25F, 0.3F, 0.2F, 1}},
}};
const BackgroundLook Peaks{{
    {"Far", 0.2F, 14, 2, 3, {0.7F, 0.8F, 0.95F, 1}},
    {"Middle", 0.5F, 6, -2, 2, {0.55F, 0.55F, 0.65F, 1}},
    {"Near", 1, 4, -5, 1, {0.4F, 0.38F, 0.36F, 1}},
}};

} // namespace

// The builders name the looks directly and capture nothing: those are constants of this namespace,
// so they are still there whenever a template is made.
void RegisterParallaxTemplates(engine::scene::TemplateRegistry& templates) {
    templates.Register(ForestParallax, [](engine::scene::SceneObject& root) { BuildBackground(root, Forest); });
    templates.Register(SwampParallax, [](engine::scene::SceneObject& root) { BuildBackground(root, Swamp); });
    templates.Register(PeaksParallax, [](engine::scene::SceneObject& root) { BuildBackground(root, Peaks); });
}

void BuildSpawnParallaxPoint(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData) {
    auto& point = scene.CreateObject("SpawnParallaxPoint");
    point.GetTransform().SetPosition(SpawnParallaxPosition);
    sceneData.SetSpawnParallaxPoint(&point.GetTransform());
}

// The lobby's point has the same object name as the run's but stands at z 20 instead of 10.
void BuildSpawnParallaxPoint(engine::scene::Scene& scene, Common::Ecs::Shared::LobbySceneData& sceneData) {
    auto& point = scene.CreateObject("SpawnParallaxPoint");
    point.GetTransform().SetPosition(LobbySpawnParallaxPosition);
    sceneData.SetSpawnParallaxPoint(&point.GetTransform());
}

} // namespace Core::Parallaxes
