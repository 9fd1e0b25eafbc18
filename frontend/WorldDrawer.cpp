/*
 * Turns renderers into painter calls. Draw takes the active scene's camera, or the fallback one
 * built in the constructor, and gives it to a Projector, which copies what it needs. It sorts the
 * enabled renderers, then projects four corners of each to a screen quad. That quad settles
 * whether the renderer is skipped, whether it is drawn as a rectangle or a free quad, and where
 * its name, outline and sparks go. No depth is compared between items, so the sort order alone
 * decides what covers what.
 */
#include "frontend/WorldDrawer.h"

#include "frontend/Painter.h"
#include "frontend/SpriteLibrary.h"

#include "engine/scene/Camera.h"
#include "engine/scene/OutlineRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

using engine::scene::Camera;
using engine::scene::Renderer;

// World to screen pixels for one camera, its matrices worked out once a frame.
class Projector {
public:
    explicit Projector(const Camera& camera)
        : _view(camera.GetViewMatrix()), _orthographic(camera.IsOrthographic()),
          _width(static_cast<float>(camera.GetPixelWidth())), _height(static_cast<float>(camera.GetPixelHeight())) {
        const float aspect = camera.GetAspect();
        if (_orthographic) {
            _half = {camera.GetOrthographicSize() * aspect, camera.GetOrthographicSize()};
        } else {
            // Half the view's size at depth 1, not in world units as in the orthographic case;
            // Project multiplies it by the point's depth.
            const float tanHalf = std::tan(glm::radians(camera.GetFieldOfView()) * 0.5F);
            _half = {tanHalf * aspect, tanHalf};
        }
        _near = camera.GetNearClip();
        _far = camera.GetFarClip();
    }

    // Screen point and depth; false when the point is outside the camera's depth range.
    bool Project(const glm::vec3& world, glm::vec2& screen) const {
        const glm::vec3 view = glm::vec3(_view * glm::vec4(world, 1.0F));
        if (view.z < _near || view.z > _far) return false;
        const glm::vec2 half = _orthographic ? _half : _half * view.z;
        // Maps -half..half to 0..size. With an orthographic size of 6.4 and a height of 1280, view
        // y 0 lands on 640 and 6.4 on 1280.
        screen = {(view.x / half.x + 1.0F) * 0.5F * _width, (view.y / half.y + 1.0F) * 0.5F * _height};
        return true;
    }

private:
    glm::mat4 _view;
    bool _orthographic;
    float _width;
    float _height;
    glm::vec2 _half{1};
    float _near = 0;
    float _far = 0;
};

struct Item {
    const Renderer* Source;
    int Rank;
    // Place in the collected list, the last sort key: std::sort is not stable, so without it equal
    // items could swap between frames.
    size_t Index;
};

// Expects corners in the order Draw makes them: lower left, lower right, upper right, upper left.
// A mirrored or half-turned quad fails the last two tests, so it is drawn corner by corner and
// keeps its flip, which Bounds would lose.
bool IsAxisAligned(const Quad& quad) {
    constexpr float Epsilon = 0.01F;
    return std::abs(quad[0].y - quad[1].y) < Epsilon && std::abs(quad[1].x - quad[2].x) < Epsilon &&
           quad[1].x > quad[0].x && quad[2].y > quad[1].y;
}

engine::ui::Rect Bounds(const Quad& quad) {
    glm::vec2 min = quad[0];
    glm::vec2 max = quad[0];
    for (const glm::vec2& p : quad) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min, max - min};
}

// Light names on dark shapes, dark on light ones.
glm::vec4 LabelColor(const glm::vec4& fill) {
    // Pure green gives 0.587 and gets black text; pure red gives 0.299 and gets white.
    const float luminance = 0.299F * fill.r + 0.587F * fill.g + 0.114F * fill.b;
    return luminance > 0.55F ? glm::vec4{0, 0, 0, 1} : glm::vec4{1, 1, 1, 1};
}

void DrawStandIn(Painter& painter, const Quad& quad, const Renderer& renderer, const glm::vec4& fill) {
    const engine::ui::Rect bounds = Bounds(quad);
    if (IsAxisAligned(quad)) {
        painter.FillRect(bounds, fill);
        painter.DrawOutline({bounds.Min + 1.0F, bounds.Size - 2.0F}, {0, 0, 0, 0.5F * fill.a}, 1);
    } else {
        painter.FillQuad(quad, fill);
    }
    const std::string& name = renderer.SpriteName.empty() ? renderer.MeshName : renderer.SpriteName;
    if (name.empty() || bounds.Size.y < 8) return;
    // A quarter of the height within 10 to 18: a shape 60 pixels high gets size 15, and one of 20
    // still gets 10.
    const int size = std::clamp(static_cast<int>(bounds.Size.y * 0.25F), 10, 18);
    const glm::vec2 text = painter.MeasureText(name, size);
    glm::vec4 color = LabelColor(fill);
    color.a = fill.a;
    painter.DrawText(name, size, bounds.Center() - text * 0.5F, color);
}

// Sparks thrown out from the emitter while it plays; they fly further through its duration.
void DrawParticles(Painter& painter, const engine::scene::ParticleSystem& system, glm::vec2 centre, float unit,
                   const glm::vec4& color) {
    // Runs from 0 towards 1 and starts again each Duration; a zero Duration stays at 0 instead of
    // dividing by it.
    const float progress = system.Duration > 0 ? std::fmod(system.GetTime(), system.Duration) / system.Duration : 0;
    // With unit 100 and progress 0.5 the ring's radius is 50, its sparks are 6 pixels wide and
    // their alpha is halved.
    const float radius = unit * (0.2F + 0.6F * progress);
    const float spark = std::max(2.0F, unit * 0.06F);
    for (int i = 0; i < 8; ++i) {
        // An eighth of a turn in radians, so the eight sparks go evenly round the circle.
        const float angle = static_cast<float>(i) * 0.785398F;
        const glm::vec2 at = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
        painter.FillRect({at - spark * 0.5F, {spark, spark}}, {color.r, color.g, color.b, color.a * (1 - progress)});
    }
}

} // namespace

WorldDrawer::WorldDrawer() {
    auto& object = _fallbackScene.CreateObject("Fallback Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    _fallbackCamera = &object.AddComponent<Camera>();
    _fallbackCamera->SetOrthographic(true);
    // Half the visible height, so the fallback view shows 12.8 world units from bottom to top.
    _fallbackCamera->SetOrthographicSize(6.4F);
}

Camera* WorldDrawer::FindMainCamera(const engine::scene::SceneManager& scenes) {
    const auto* active = scenes.GetActiveScene();
    if (active == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : active->FindComponents<Camera>()) {
        // Comes before the tag test, so a disabled camera is passed over even when it is tagged.
        if (!camera->IsEnabled()) continue;
        if (camera->GetObject().CompareTag("MainCamera")) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

// The position in SortingLayers, or its size when the layer is missing: with the default three,
// "Default" gives 1 and an unlisted name 3.
int WorldDrawer::LayerRank(const std::string& layer) const {
    const auto it = std::find(SortingLayers.begin(), SortingLayers.end(), layer);
    return it == SortingLayers.end() ? static_cast<int>(SortingLayers.size()) : static_cast<int>(it - SortingLayers.begin());
}

void WorldDrawer::Draw(const engine::scene::SceneManager& scenes, Painter& painter) {
    const Camera* camera = FindMainCamera(scenes);
    const Projector projector(camera != nullptr ? *camera : *_fallbackCamera);

    std::vector<Item> items;
    for (const Renderer* renderer : scenes.FindComponents<Renderer>()) {
        if (renderer->IsEnabled()) items.push_back({renderer, LayerRank(renderer->SortingLayer), items.size()});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.Rank != b.Rank) return a.Rank < b.Rank;
        // Equal ranks with different names happen only for unlisted layers, which share one rank;
        // comparing names keeps each such layer together.
        if (a.Source->SortingLayer != b.Source->SortingLayer) return a.Source->SortingLayer < b.Source->SortingLayer;
        if (a.Source->SortingOrder != b.Source->SortingOrder) return a.Source->SortingOrder < b.Source->SortingOrder;
        return a.Index < b.Index;
    });

    for (const Item& item : items) {
        const Renderer& renderer = *item.Source;
        const auto& transform = renderer.GetTransform();
        const Sprite* sprite = painter.Sprites().Find(renderer.SpriteName);
        // A 200 by 100 pixel picture at 100 pixels per unit becomes 2 by 1 units.
        const glm::vec2 spriteUnits =
            sprite != nullptr && !sprite->IsGlyph
                ? glm::vec2(static_cast<float>(sprite->Width), static_cast<float>(sprite->Height)) / PixelsPerUnit
                : glm::vec2(1);
        const glm::vec2 units = renderer.HasDrawnSize() ? renderer.DrawnSize : spriteUnits;
        const glm::vec4 color = renderer.DrawColor();
        // Through the whole local-to-world matrix, so an object turned under a parent scaled
        // unevenly (a board piece lying face up in a shrunk figure) keeps its proportions.
        const glm::mat4 toWorld = transform.GetLocalToWorldMatrix();
        const glm::vec2 half = units * 0.5F;
        const glm::vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        Quad quad;
        bool inView = true;
        // Stops at the first corner outside the depth range and leaves the later ones unset, so
        // the check below must test inView before it takes the bounds. One such corner drops the
        // whole renderer, with its outline and particles.
        for (size_t i = 0; i < 4 && inView; ++i) {
            inView = projector.Project(glm::vec3(toWorld * glm::vec4(corners[i], 0, 1)), quad[i]);
        }
        if (!inView || !painter.IsVisible(Bounds(quad))) continue;

        if (sprite != nullptr) {
            if (IsAxisAligned(quad)) {
                painter.DrawTexture(*sprite->Texture, Bounds(quad), color);
            } else {
                painter.DrawTextureQuad(*sprite->Texture, quad, color);
            }
        } else {
            DrawStandIn(painter, quad, renderer, color);
        }
        const auto& object = renderer.GetObject();
        if (const auto* outline = object.GetComponent<engine::scene::OutlineRenderer>(); outline && outline->IsEnabled()) {
            // Frames the upright bounding rectangle, even when the shape itself is turned.
            painter.DrawOutline(Bounds(quad), outline->OutlineColor, outline->OutlineWidth);
        }
        if (const auto* particles = object.GetComponent<engine::scene::ParticleSystem>();
            particles && particles->IsEnabled() && particles->IsPlaying()) {
            const engine::ui::Rect bounds = Bounds(quad);
            // The longer side sets the spread, so a thin shape still throws its sparks clear of
            // its middle.
            DrawParticles(painter, *particles, bounds.Center(), std::max(bounds.Size.x, bounds.Size.y), renderer.Color);
        }
    }
}

} // namespace frontend
