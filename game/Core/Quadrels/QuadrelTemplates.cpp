/*
 * Builds in code the object templates for the board: field, cell, line outline, no-moves effect
 * and one figure per loaded shape. RegisterQuadrelTemplates ties each builder to a name, and a
 * builder then fills the root object it is given with children, renderers and components. FlatView
 * lays most sprites flat on the board, with sorting orders and small height offsets deciding what
 * covers what. Figure geometry comes from FigurePartPositions alone, so part placement and the
 * computed figure size cannot drift apart.
 */
#include "Core/Quadrels/QuadrelTemplates.h"

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Core/Quadrels/FigureSize.h"
#include "Core/Quadrels/InteractObjects/InteractTriggerCollider.h"
#include "Core/Quadrels/QuadrelConfig.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Core::Quadrels {
namespace {

using engine::scene::Renderer;
using engine::scene::SceneObject;

// Draw order on the board, bottom up.
constexpr int BorderOrder = -2;
// The values rise from the cell's background through its preview and filled look to the outline
// and the figures. Keep that order when adding a layer; the gaps leave room, and the no-moves
// sparkle already uses OutlineOrder + 1, which is 5.
constexpr int BackgroundOrder = 0;
constexpr int PreviewOrder = 1;
constexpr int FilledOrder = 2;
constexpr int OutlineOrder = 4;
constexpr int FigureOrder = 10;

// Adds a named child that lies face up at the given height above its parent, and returns its
// renderer for the caller to size and colour. The rotation is on the child, so the parent keeps
// its own axes and can still place things in x and z.
Renderer& FlatView(SceneObject& parent, const std::string& name, int order, float height = 0) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition({0, height, 0});
    object.GetTransform().SetLocalRotation(FaceUpRotation());
    auto& renderer = object.AddComponent<Renderer>();
    renderer.SortingOrder = order;
    return renderer;
}

// One immutable controller serves both animators of every cell; each Animator is still its own
// component.
std::shared_ptr<const engine::animation::AnimatorController> CellAnimatorController() {
    // A function-local static is built on the first call and shared afterwards, so creating many
    // cells does not rebuild it.
    static const auto controller = [] {
        auto made = std::make_shared<engine::animation::AnimatorController>();
        // Each name serves as trigger, state and transition target at once, so setting a trigger
        // leads to the state of the same name. A new animation needs only a new entry here.
        for (const char* name : {"Idle", "CanCompleteLine", "CompleteCell", "CompleteLine"}) {
            made->Parameters.push_back({name, engine::animation::AnimatorParameterType::Trigger, 0});
            made->States.push_back({name, 0.3F, std::string(name) == "Idle", 1, {}});
            made->Transitions.push_back({"", name, name});
        }
        made->DefaultState = "Idle";
        return made;
    }();
    return controller;
}

// The cells' parent and the centre point are empty transforms to be filled or read later. The
// border lies 0.01 below the board so it does not share a plane with the cells.
void BuildField(SceneObject& root) {
    auto& field = root.AddComponent<MonoQuadrelField>();
    field.CellsParent = engine::scene::Handle(root.CreateChild("Cells").GetTransform());
    field.CenterPoint = engine::scene::Handle(root.CreateChild("CenterPoint").GetTransform());
    auto& border = FlatView(root, "Border", BorderOrder, -0.01F);
    border.Color = {0.16F, 0.18F, 0.24F, 1};
    auto& view = border.GetObject().AddComponent<QuadrelBorder>();
    view.BorderSpriteRenderer = engine::scene::Handle(border);
    field.Border = engine::scene::Handle(view);
}

// Stacks three flat sprites at heights 0, 0.01 and 0.02: background, completion preview and filled
// look. The cell component receives handles to all of them, so code that drives a cell need not
// search for children by name.
void BuildCell(SceneObject& root) {
    auto& cell = root.AddComponent<MonoQuadrelCell>();
    // Just short of the step, so neighbouring cells never touch.
    root.AddComponent<engine::physics::BoxCollider>().SetSize({0.96F, 0.1F, 0.96F});
    auto& background = FlatView(root, "Background", BackgroundOrder);
    background.DrawnSize = {0.94F, 0.94F};
    cell.Renderer = engine::scene::Handle(background);

    auto& preview = FlatView(root, "CanCompleteView", PreviewOrder, 0.01F);
    preview.DrawnSize = {0.9F, 0.9F};
    // Partly transparent, so the background shows through the preview.
    preview.Color = {1, 1, 1, 0.55F};
    cell.CanCompleteView = engine::scene::ObjectHandle(preview.GetObject());
    cell.CanCompletedViewRenderer = engine::scene::Handle(preview);
    cell.CanCompleteAnimator =
        engine::scene::Handle(preview.GetObject().AddComponent<engine::animation::Animator>(CellAnimatorController()));

    auto& filled = FlatView(root, "CompletedView", FilledOrder, 0.02F);
    filled.DrawnSize = {0.9F, 0.9F};
    // The look of cells filled before any figure, as the tutorial's are.
    filled.SpriteName = "part_blue";
    cell.CompletedView = engine::scene::ObjectHandle(filled.GetObject());
    cell.CompletedViewRenderer = engine::scene::Handle(filled);
    cell.CompletedAnimator =
        engine::scene::Handle(filled.GetObject().AddComponent<engine::animation::Animator>(CellAnimatorController()));

    // Makes an empty child that starts inactive and returns its handle; whoever drives the cell
    // switches it on.
    const auto marker = [&root](const char* name) {
        auto& object = root.CreateChild(name);
        object.SetActive(false);
        return engine::scene::ObjectHandle(object);
    };
    cell.HasBonusView = marker("HasBonusView");
    cell.WasCompleteBonusView = marker("WasCompleteBonusView");
    cell.HintGO = marker("Hint");
    cell.SpecialFigureGO = marker("TargetMarker");
    auto effect = std::make_shared<Common::Ecs::Effects::SpawnEffectData>();
    // Refers to the effect by its template name, so it depends on RegisterQuadrelTemplates having
    // registered BuildNoMovesEffect under the same constant.
    effect->Prefab = NoMovesEffectTemplateName;
    effect->LifeTime = 0.5F;
    cell.NoMovesEffect = std::move(effect);
}

void BuildLineOutline(SceneObject& root) {
    // The renderer sits on the root here, so the root itself is turned face up instead of a child
    // made by FlatView.
    root.GetTransform().SetLocalRotation(FaceUpRotation());
    auto& renderer = root.AddComponent<Renderer>();
    // A light veil over the line, so the cells under it stay readable.
    renderer.Color = {1, 0.95F, 0.6F, 0.4F};
    renderer.SortingOrder = OutlineOrder;
    auto& outline = root.AddComponent<MonoLineOutline>();
    outline.SpriteRenderer = engine::scene::Handle(renderer);
}

void BuildNoMovesEffect(SceneObject& root) {
    // One above the outline and still below the figures, at a height of 0.05 over the cell.
    auto& renderer = FlatView(root, "Sparkle", OutlineOrder + 1, 0.05F);
    renderer.SpriteName = "sparkle";
    renderer.DrawnSize = {0.8F, 0.8F};
}

// Creates one child per occupied cell of the shape, each with a sprite and a hidden hint, then
// hands the parts over with the size computed at registration. Parts are numbered in the order of
// the shape's cells.
void BuildFigure(SceneObject& root, const FigureShape& shape, const FigureSize& figureSize) {
    auto& figure = root.AddComponent<MonoQuadrelFigure>();
    const auto positions = FigurePartPositions(shape);
    std::vector<engine::scene::Handle<MonoQuadrelFigurePart>> parts;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto& partObject = root.CreateChild("Part" + std::to_string(i));
        partObject.GetTransform().SetLocalPosition(positions[i]);
        auto& part = partObject.AddComponent<MonoQuadrelFigurePart>();
        auto& sprite = FlatView(partObject, "Sprite", FigureOrder);
        // Parts stand 1 apart, so a side of 0.92 leaves a gap of 0.08 between neighbours.
        sprite.DrawnSize = {0.92F, 0.92F};
        part.SpriteRenderer = engine::scene::Handle(sprite);
        auto& hint = partObject.CreateChild("Hint");
        hint.SetActive(false);
        part.HintGO = engine::scene::ObjectHandle(hint);
        parts.emplace_back(part);
    }
    figure.SetParts(std::move(parts), figureSize);
}

} // namespace

// Turns grid cells into local positions centred on the figure's origin, where a cell's x is its
// row and y its column. For 2 rows and 3 columns, cell (0, 0) lands at x -1, z 0.5 and cell (1, 2)
// at x 1, z -0.5. A shape without cells gives an empty list.
std::vector<glm::vec3> FigurePartPositions(const FigureShape& shape) {
    const auto cells = shape.PartCells();
    int rows = 0;
    int columns = 0;
    for (const glm::ivec2& cell : cells) {
        // Extents are counted from index 0, not from the lowest cell in use. A shape with an empty
        // first row or column would therefore sit off centre.
        rows = std::max(rows, cell.x + 1);
        columns = std::max(columns, cell.y + 1);
    }
    std::vector<glm::vec3> positions;
    positions.reserve(cells.size());
    for (const glm::ivec2& cell : cells) {
        // Columns grow towards +x, while rows grow towards -z, so row 0 is the far edge. An even
        // count puts parts on half units, as with z 0.5 and -0.5 for two rows.
        positions.emplace_back(static_cast<float>(cell.y) - static_cast<float>(columns - 1) / 2, 0,
                               static_cast<float>(rows - 1) / 2 - static_cast<float>(cell.x));
    }
    return positions;
}

// Drops the height and measures the same part positions BuildFigure uses, so the size fits the
// built figure.
FigureSize TemplateFigureSize(const FigureShape& shape) {
    std::vector<glm::vec2> points;
    for (const glm::vec3& p : FigurePartPositions(shape)) points.emplace_back(p.x, p.z);
    return FigureSize::FromPartPoints(points, 1, 1);
}

// A quarter turn about x: a sprite drawn in its local x-y plane ends up in the board's x-z plane,
// with its local up pointing along +z.
glm::quat FaceUpRotation() { return glm::angleAxis(glm::radians(90.0F), glm::vec3(1, 0, 0)); }

// Call this before any of these names is instantiated. Figures are named after the folder and the
// shape's asset name, so a new shape asset gets a template without a change here.
void RegisterQuadrelTemplates(engine::scene::TemplateRegistry& templates, Infrastructure::AssetProvider& assets) {
    templates.Register(FieldTemplateName, BuildField);
    templates.Register(CellTemplateName, BuildCell);
    templates.Register(LineOutlineTemplateName, BuildLineOutline);
    templates.Register(NoMovesEffectTemplateName, BuildNoMovesEffect);
    for (const auto& [name, shape] : assets.LoadAll<FigureShape>(FiguresFolder)) {
        // The shape is derived once, by the rule the authoring step uses, and copied into every figure.
        templates.Register(std::string(FiguresFolder) + "/" + name,
                           [shape = shape, size = TemplateFigureSize(*shape)](SceneObject& root) {
                               // The shape and size were captured by value because this runs long
                               // after the loop and its bindings are gone.
                               BuildFigure(root, *shape, size);
                           });
    }
}

// Adds to an existing slot object instead of registering a template. The collider gives the touch
// area, and the trigger type marks a touch there as the start of moving a figure.
void BuildFigureSlotTouchArea(SceneObject& slotObject) {
    // Shared by the collider and the visible frame, so the area that reacts is exactly the one
    // that is drawn.
    constexpr float Side = 2.8F;
    slotObject.AddComponent<engine::physics::BoxCollider>().SetSize({Side, 0.2F, Side});
    slotObject.AddComponent<Common::Ecs::Physics::CollisionCollector>();
    slotObject.AddComponent<InteractObjects::InteractTriggerCollider>().Data.Types.push_back(
        InteractObjects::InteractTriggerType::StartMoveFigure);
    auto& frame = FlatView(slotObject, "Frame", BorderOrder, -0.01F);
    frame.DrawnSize = {Side, Side};
    frame.Color = {0.3F, 0.32F, 0.4F, 1};
}

} // namespace Core::Quadrels
