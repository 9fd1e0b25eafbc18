/*
 * Walks the canvases' object trees and draws images and texts through the painter. Rectangle,
 * alpha and scale are handed down from parent to child, so an object's look depends on the path to
 * it. Texts are first laid out as lines of measured pieces, then drawn centred in their rectangle.
 * Nothing is kept between frames here; sprites and fonts come from the painter.
 */
#include "frontend/UiDrawer.h"

#include "frontend/Painter.h"
#include "frontend/SpriteLibrary.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace frontend {
namespace {

using engine::ui::Rect;
using engine::ui::TextRun;

// A piece of one line: a run of text in one colour, or an inline sprite.
struct Piece {
    // The text itself, or the sprite's name when IsSprite is set.
    std::string Content;
    bool IsSprite = false;
    glm::vec4 Color{1};
    // In pixels; an inline sprite is square, so this is its height too.
    float Width = 0;
};

// Width is the sum of the pieces' widths. It decides when to wrap and where the centred line
// starts.
struct Line {
    std::vector<Piece> Pieces;
    float Width = 0;
};

// Words keep their trailing spaces so that measured widths add up to the line's.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        // A word ends where the next one begins, so "ab  cd" splits into "ab  " and "cd".
        end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
        if (end == std::string::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// Lays the runs out in lines no wider than maxWidth (a word wider than that gets a line alone).
std::vector<Line> LayOut(const std::vector<TextRun>& runs, int pixelSize, float maxWidth, Painter& painter) {
    // Starting with one line keeps back() valid from the first piece on.
    std::vector<Line> lines(1);
    auto place = [&](Piece piece) {
        // With a limit of 100, a piece of 30 after 80 starts a new line. A line still at width 0
        // takes any piece, so an overwide word leaves no blank line before it.
        if (lines.back().Width > 0 && lines.back().Width + piece.Width > maxWidth) lines.emplace_back();
        lines.back().Width += piece.Width;
        lines.back().Pieces.push_back(std::move(piece));
    };
    for (const TextRun& run : runs) {
        if (run.Type == TextRun::Kind::Sprite) {
            place({run.Content, true, run.Color, static_cast<float>(pixelSize)});
            continue;
        }
        size_t start = 0;
        // A text ending in a newline takes one more pass with an empty part: "a\n" gives two
        // lines, the second blank.
        while (start <= run.Content.size()) {
            const size_t newline = run.Content.find('\n', start);
            const std::string part = run.Content.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
            const float width = painter.MeasureText(part, pixelSize).x;
            // A part that fits what is left of the line stays one piece; only one that doesn't is
            // split and measured word by word.
            if (lines.back().Width + width <= maxWidth) {
                if (!part.empty()) place({part, false, run.Color, width});
            } else {
                for (std::string& word : SplitWords(part)) {
                    // Measured before the word is moved into its piece.
                    const float wordWidth = painter.MeasureText(word, pixelSize).x;
                    place({std::move(word), false, run.Color, wordWidth});
                }
            }
            if (newline == std::string::npos) break;
            lines.emplace_back();
            start = newline + 1;
        }
    }
    return lines;
}

// The largest square centred in the rectangle: an icon on a wide button keeps its shape.
Rect FitSquare(const Rect& rect) {
    const float side = std::min(rect.Size.x, rect.Size.y);
    // In a rectangle of 200 by 40 the side is 40, with 80 left free on either side.
    return {rect.Center() - side * 0.5F, {side, side}};
}

} // namespace

void UiDrawer::Draw(const engine::scene::SceneManager& scenes, Painter& painter) {
    const auto roots = engine::ui::UiRaycaster(scenes).GetRootCanvases();
    // Two passes put the canvases marked DrawOverEverything on top, while each group keeps the
    // order of the root list.
    for (const bool overEverything : {false, true}) {
        for (const engine::ui::Canvas* canvas : roots) {
            if (canvas->DrawOverEverything == overEverything) DrawCanvas(*canvas, painter);
        }
    }
}

void UiDrawer::DrawCanvas(const engine::ui::Canvas& canvas, Painter& painter) {
    const auto& object = canvas.GetObject();
    const Rect screen{{0, 0}, {static_cast<float>(painter.Width()), static_cast<float>(painter.Height())}};
    // Starts from the parent because DrawObject applies the canvas object's own groups; counting
    // them here too would fade it twice.
    const float alpha = object.GetParent() != nullptr ? engine::ui::CanvasGroup::EffectiveAlpha(*object.GetParent()) : 1;
    DrawObject(object, screen, alpha, canvas.GetScale(), painter);
}

// Draws the object's own components first and its children after, so children cover their parent
// and later siblings cover earlier ones.
void UiDrawer::DrawObject(const engine::scene::SceneObject& object, const Rect& parentRect, float parentAlpha, float scale,
                          Painter& painter) {
    if (!object.IsActiveInHierarchy()) return;
    float alpha = parentAlpha;
    for (const auto* group : object.GetComponents<engine::ui::CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        // Under a parent at 0.5, a group at 0.5 gives 0.25, or 0.5 when it ignores parent groups.
        alpha = group->IgnoreParentGroups ? group->Alpha : alpha * group->Alpha;
    }
    // Ends the whole branch, children included.
    if (alpha <= 0) return;
    const auto* rectTransform = object.GetComponent<engine::ui::RectTransform>();
    // An object without a RectTransform passes its parent's rectangle on to its children.
    const Rect rect = rectTransform != nullptr ? rectTransform->GetWorldRect() : parentRect;

    for (const auto& component : object.GetComponents()) {
        if (!component->IsEnabled()) continue;
        if (const auto* image = dynamic_cast<const engine::ui::Image*>(component.get())) {
            DrawImage(*image, rect, alpha, painter);
        } else if (const auto* text = dynamic_cast<const engine::ui::Text*>(component.get())) {
            DrawText(*text, rect, alpha, scale, painter);
        }
    }
    const auto* scroll = object.GetComponent<engine::ui::ScrollRect>();
    const bool clips = scroll != nullptr && scroll->IsEnabled();
    // Pushed after the object's own components, so the clip binds only its children. The same flag
    // guards the pop, which keeps the painter's stack balanced.
    if (clips) painter.PushClip(rect);
    for (const auto& child : object.GetChildren()) DrawObject(*child, rect, alpha, scale, painter);
    if (clips) painter.PopClip();
}

void UiDrawer::DrawImage(const engine::ui::Image& image, const Rect& rect, float alpha, Painter& painter) {
    glm::vec4 color = image.Color;
    color.a *= alpha;
    const float fill = std::clamp(image.FillAmount, 0.0F, 1.0F);
    // Tested before the lookup, so an image that can't show doesn't load its sprite.
    if (fill <= 0 || color.a <= 0) return;
    const Sprite* sprite = painter.Sprites().Find(image.SpriteName);
    const Rect whole = sprite != nullptr && sprite->IsGlyph ? FitSquare(rect) : rect;
    // Bars and timers fill from the left.
    const Rect shown{whole.Min, {whole.Size.x * fill, whole.Size.y}};
    if (sprite != nullptr) {
        // The picture is cut, not squeezed: a fill of 0.25 on a width of 200 shows the left
        // quarter of the texture in 50 pixels.
        painter.DrawTexture(*sprite->Texture, shown, color, {0, 0, fill, 1});
    } else {
        painter.FillRect(shown, color);
    }
}

void UiDrawer::DrawText(const engine::ui::Text& text, const Rect& rect, float alpha, float scale, Painter& painter) {
    // The visibility test spares texts scrolled out of view the cost of layout.
    if (text.GetText().empty() || text.Color.a * alpha <= 0 || !painter.IsVisible(rect)) return;
    // A size of 14 at scale 1.5 becomes 21; very small results stay at 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.FontSize * scale)));
    const auto lines = LayOut(text.GetRuns(), pixelSize, std::max(rect.Size.x, 1.0F), painter);
    // One sample text gives every line the same height, whatever letters it holds.
    const float lineHeight = painter.MeasureText("Ag", pixelSize).y;
    // With the centre at y 100, three lines of 20 make a block of 60 from 130 down, with bottoms
    // at 110, 90 and 70.
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Lines from the top of the centred block down.
    float top = rect.Center().y + blockHeight * 0.5F;
    for (const Line& line : lines) {
        float x = rect.Center().x - line.Width * 0.5F;
        const float bottom = top - lineHeight;
        for (const Piece& piece : line.Pieces) {
            glm::vec4 color = piece.Color;
            color.a *= alpha;
            if (piece.IsSprite) {
                // Centred in the line's height: a sprite of 16 in a line of 20 sits 2 above the
                // bottom.
                const Rect box{{x, bottom + (lineHeight - piece.Width) * 0.5F}, {piece.Width, piece.Width}};
                if (const Sprite* sprite = painter.Sprites().Find(piece.Content)) {
                    painter.DrawTexture(*sprite->Texture, box, {1, 1, 1, color.a});
                } else {
                    painter.FillRect(box, color);
                }
            } else {
                painter.DrawText(piece.Content, pixelSize, {x, bottom}, color);
            }
            // Advances by the width used in layout, so the pieces fill exactly the width the line
            // was centred by.
            x += piece.Width;
        }
        top = bottom;
    }
}

} // namespace frontend
