/*
 * Computes interface geometry by recursing up to the root canvas and building each frame from its
 * parent's on the way back. Nothing is cached, so a changed anchor, size or scale shows in the
 * next query, and each query costs a walk up the chain. The getters read parts of that frame,
 * while SetPosition runs the same arithmetic backwards from the parent's frame.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ScreenInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// An element's frame: its pivot on screen, the scale from its units to pixels and its rectangle
// around the pivot in its own units.
struct Frame {
    glm::vec2 Pivot{0};
    glm::vec2 Scale{1};
    glm::vec2 LocalMin{0};
    glm::vec2 Size{0};
    bool InCanvas = false;
};

glm::vec2 LocalScale(const scene::SceneObject& object) {
    const glm::vec3& scale = object.GetTransform().GetLocalScale();
    return {scale.x, scale.y};
}

Frame ComputeFrame(const scene::SceneObject& object) {
    // The recursion ends here. A 1920x1080 screen at canvas scale 2 gives a 960x540 rectangle from
    // (-480, -270) around a pivot at pixel (960, 540).
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
        const auto& screen = scene::ScreenInfo::Current();
        const glm::vec2 pixels{static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
        const float scale = canvas->GetScale();
        const glm::vec2 size = pixels / scale;
        return {pixels * 0.5F, scale * LocalScale(object), -size * 0.5F, size, true};
    }
    const scene::SceneObject* parent = object.GetParent();
    if (parent == nullptr) return {};
    const Frame outer = ComputeFrame(*parent);
    // InCanvas stays false all the way down, so descendants outside a canvas get the empty frame:
    // size zero, pivot at the origin.
    if (!outer.InCanvas) return outer;
    const auto* rect = object.GetComponent<RectTransform>();
    // The object's own scale still applies, around the parent's pivot.
    if (rect == nullptr) return {outer.Pivot, outer.Scale * LocalScale(object), outer.LocalMin, outer.Size, true};
    const glm::vec2 anchorMin = outer.LocalMin + rect->AnchorMin * outer.Size;
    const glm::vec2 anchorMax = outer.LocalMin + rect->AnchorMax * outer.Size;
    // Stretched over a 200x100 parent, a SizeDelta of (-20, -10) gives 180x90; with equal anchors
    // the size is SizeDelta alone.
    const glm::vec2 size = anchorMax - anchorMin + rect->SizeDelta;
    const glm::vec2 pivot = anchorMin + (anchorMax - anchorMin) * rect->Pivot + rect->AnchoredPosition;
    // The pivot is placed with the parent's scale only, so an element's own scale resizes it
    // without moving its pivot.
    return {outer.Pivot + outer.Scale * pivot, outer.Scale * LocalScale(object), -rect->Pivot * size, size, true};
}

} // namespace

void RectTransform::SetAnchor(const glm::vec2& anchorAndPivot) {
    AnchorMin = anchorAndPivot;
    AnchorMax = anchorAndPivot;
    Pivot = anchorAndPivot;
}

void RectTransform::Stretch() {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    SizeDelta = {0, 0};
    AnchoredPosition = {0, 0};
}

glm::vec2 RectTransform::GetSize() const {
    // Without an object there is no parent to measure, so the anchors are ignored.
    if (!HasObject()) return SizeDelta;
    return ComputeFrame(GetObject()).Size;
}

Rect RectTransform::GetWorldRect() const {
    if (!HasObject()) return {};
    const Frame frame = ComputeFrame(GetObject());
    if (!frame.InCanvas) return {};
    // A negative scale swaps the corners, so the smaller coordinates and the absolute difference
    // are taken to keep Min at the bottom left.
    const glm::vec2 a = frame.Pivot + frame.Scale * frame.LocalMin;
    const glm::vec2 b = frame.Pivot + frame.Scale * (frame.LocalMin + frame.Size);
    return {glm::min(a, b), glm::abs(b - a)};
}

glm::vec2 RectTransform::GetPosition() const {
    if (!HasObject()) return AnchoredPosition;
    return ComputeFrame(GetObject()).Pivot;
}

void RectTransform::SetPosition(const glm::vec2& screenPoint) {
    if (!HasObject() || GetObject().GetParent() == nullptr) return;
    const Frame outer = ComputeFrame(*GetObject().GetParent());
    if (!outer.InCanvas) return;
    // A zero scale would divide by zero; 1 stands in to keep the result finite.
    const glm::vec2 scale{outer.Scale.x != 0 ? outer.Scale.x : 1, outer.Scale.y != 0 ? outer.Scale.y : 1};
    // Into the parent's units: point (1000, 500) with the parent's pivot at (960, 540) and scale 2
    // gives (20, -20). Subtracting the anchor point below leaves the anchored position.
    const glm::vec2 wanted = (screenPoint - outer.Pivot) / scale;
    const glm::vec2 anchorMin = outer.LocalMin + AnchorMin * outer.Size;
    const glm::vec2 anchorMax = outer.LocalMin + AnchorMax * outer.Size;
    AnchoredPosition = wanted - (anchorMin + (anchorMax - anchorMin) * Pivot);
}

glm::vec3 ScreenPositionOf(const scene::Transform& transform) {
    if (const auto* rect = transform.GetObject().GetComponent<RectTransform>()) {
        const glm::vec2 position = rect->GetPosition();
        return {position.x, position.y, 0};
    }
    return transform.GetPosition();
}

// For an interface element z is dropped, just as ScreenPositionOf reports it as 0.
void SetScreenPosition(scene::Transform& transform, const glm::vec3& position) {
    if (auto* rect = transform.GetObject().GetComponent<RectTransform>()) {
        rect->SetPosition({position.x, position.y});
        return;
    }
    transform.SetPosition(position);
}

} // namespace engine::ui
