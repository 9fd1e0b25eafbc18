#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine::scene {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}

// The small pieces every window built in code is made of, in one look.
namespace UI::WindowParts {

// Pop-ups sort over the scene's main windows.
inline constexpr int PopupSortingOrder = 100;
// Frames are plain shapes in these tones, so white titles and counts stay readable on them.
inline constexpr glm::vec4 PanelColor{0.15F, 0.18F, 0.25F, 1};
inline constexpr glm::vec4 CellColor{0.24F, 0.28F, 0.38F, 1};
inline constexpr glm::vec4 ButtonColor{0.18F, 0.52F, 0.32F, 1};

// A rectangle of that size at that anchored position.
void Rect(engine::scene::SceneObject& object, glm::vec2 size, glm::vec2 position = {0, 0});
// A picture by sprite name; hit makes it catch taps.
engine::ui::Image& Picture(engine::scene::SceneObject& object, const char* sprite, bool hit = false);
// A plain-shape frame in a colour.
engine::ui::Image& Frame(engine::scene::SceneObject& object, const char* sprite, const glm::vec4& color,
                         bool hit = false);
// A child text of that size, position and font size.
engine::ui::Text& Label(engine::scene::SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position,
                        float fontSize, std::string text = {});
// A button frame with its icon at the left and the caption beside it, so neither covers the other.
engine::ui::Button& PictureButton(engine::scene::SceneObject& parent, const char* name, const char* sprite,
                                  glm::vec2 size, glm::vec2 position, const char* caption);
// The window's own canvas over a dimmed background that keeps taps from what lies below.
void PopupRoot(engine::scene::SceneObject& root, int sortingOrder = PopupSortingOrder, float dim = 0.6F);

} // namespace UI::WindowParts
