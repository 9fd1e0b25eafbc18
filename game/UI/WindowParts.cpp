/*
 * Builds window pieces by adding components and children to scene objects. Rect and Picture are
 * the base steps: Frame adds a colour to Picture, Label makes a child with a Rect and a text, and
 * PictureButton and PopupRoot put these together. The returned references let the caller adjust
 * the piece further.
 */
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace UI::WindowParts {

using engine::scene::SceneObject;

void Rect(SceneObject& object, glm::vec2 size, glm::vec2 position) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SizeDelta = size;
    rect.AnchoredPosition = position;
}

engine::ui::Image& Picture(SceneObject& object, const char* sprite, bool hit) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SpriteName = sprite;
    image.RaycastTarget = hit;
    return image;
}

engine::ui::Image& Frame(SceneObject& object, const char* sprite, const glm::vec4& color, bool hit) {
    auto& image = Picture(object, sprite, hit);
    image.Color = color;
    return image;
}

engine::ui::Text& Label(SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position, float fontSize,
                        std::string text) {
    auto& object = parent.CreateChild(name);
    Rect(object, size, position);
    auto& label = object.AddComponent<engine::ui::Text>();
    label.FontSize = fontSize;
    label.SetText(std::move(text));
    return label;
}

engine::ui::Button& PictureButton(SceneObject& parent, const char* name, const char* sprite, glm::vec2 size,
                                  glm::vec2 position, const char* caption) {
    auto& object = parent.CreateChild(name);
    Rect(object, size, position);
    // The frame takes the taps for the whole button; the icon is made without hit.
    Frame(object, "button_frame", ButtonColor, true);
    // Leaves 8 units above and below the icon. For a 200 by 80 button the icon is 64 wide, centred
    // at -100 + 8 + 32 = -60, so it spans -92 to -28.
    const float iconSize = size.y - 16;
    auto& icon = object.CreateChild("Icon");
    Rect(icon, {iconSize, iconSize}, {-size.x / 2 + 8 + iconSize / 2, 0});
    Picture(icon, sprite);
    auto& button = object.AddComponent<engine::ui::Button>();
    if (caption != nullptr) {
        // The 24 is three gaps of 8: left of the icon, between icon and caption, and at the right
        // edge. In the same button the caption is 112 wide, centred at 36, and spans -20 to 92.
        const float captionWidth = size.x - iconSize - 24;
        Label(object, "Label", {captionWidth, size.y}, {size.x / 2 - 8 - captionWidth / 2, 0}, 34, caption);
    }
    return button;
}

void PopupRoot(SceneObject& root, int sortingOrder, float dim) {
    root.AddComponent<engine::ui::Canvas>().SortingOrder = sortingOrder;
    auto& background = root.CreateChild("Background");
    background.AddComponent<engine::ui::RectTransform>().Stretch();
    Picture(background, "panel_dim", true).Color = {0, 0, 0, dim};
}

} // namespace UI::WindowParts
