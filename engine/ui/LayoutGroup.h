#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::scene {
class SceneObject;
}

namespace engine::ui {

struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

enum class LayoutKind { Vertical, Horizontal, Grid };

// Places the active children with a RectTransform from the top left of the padded rectangle:
// vertical top to bottom, horizontal left to right, grid in rows of CellSize (ColumnCount columns,
// or as many as fit when 0). Children keep their size (grid cells get CellSize). With FitContent
// the group's own size grows to hold them (scroll contents). Rebuilt every late update, or at
// once by ForceRebuildLayoutImmediate.
class LayoutGroup final : public scene::Component {
public:
    LayoutKind Kind = LayoutKind::Vertical;
    Padding Pad;
    // x between columns, y between rows; a vertical or horizontal group uses its own axis.
    glm::vec2 Spacing{0, 0};
    glm::vec2 CellSize{100, 100};
    int ColumnCount = 0;
    bool FitContent = false;

    explicit LayoutGroup(LayoutKind kind = LayoutKind::Vertical) : Kind(kind) {}

    // Places the children now (nested groups first, so their fitted sizes count).
    void Rebuild();
    void LateUpdate() override { Rebuild(); }

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        return std::make_unique<LayoutGroup>(*this);
    }
};

// Rebuilds every layout group on the object and under it, innermost first.
void ForceRebuildLayoutImmediate(scene::SceneObject& root);

} // namespace engine::ui
