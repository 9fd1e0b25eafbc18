/*
 * Builds the perk card and the two windows that offer perks, entirely from code.
 * RegisterPerkChoiceWindows registers the card as a template and both windows as prefabs. Each
 * window goes through BuildChoice, which lays out its cards with BuildPerkCell and hands them to
 * the content component with the OK button, so a change to the card shows in the template and both
 * windows alike.
 */
#include "Core/PlayerLevels/PerkChoiceTemplates.h"

#include "Core/PlayerLevels/UILevelUp.h"
#include "Core/PlayerLevels/UISelectPerksContent.h"
#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Core::PlayerLevels {

using namespace ::UI::WindowParts;

namespace {

using engine::scene::SceneObject;

// The cell positions in BuildChoice are centred for three; a fourth card would sit at x = 420,
// outside the 680-wide panel.
constexpr int PerkCellCount = 3;
// The current perks panel asks for its cells by this same name, so the two must change together.
constexpr const char* PerkCellTemplate = "UISelectPerkCell";

// A rarity or selection border round the whole card, shown by the cell when it applies; the card's
// picture and texts stay readable inside it.
SceneObject& RarityFrame(SceneObject& parent, const char* name, const char* sprite, const glm::vec4& color,
                         float thickness) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    // Each strip lies inside the card along one edge, its pivot on that edge.
    struct Side {
        const char* Name;
        glm::vec2 AnchorMin, AnchorMax, Pivot, Size;
    };
    // A zero size along an edge means the strip takes its full length from the anchors. Top, at
    // thickness 6, spans the card's whole width and is 6 high, and its pivot at y = 1 makes it
    // hang down into the card.
    for (const Side& side : {Side{"Top", {0, 1}, {1, 1}, {0.5F, 1}, {0, thickness}},
                             Side{"Bottom", {0, 0}, {1, 0}, {0.5F, 0}, {0, thickness}},
                             Side{"Left", {0, 0}, {0, 1}, {0, 0.5F}, {thickness, 0}},
                             Side{"Right", {1, 0}, {1, 1}, {1, 0.5F}, {thickness, 0}}}) {
        auto& strip = object.CreateChild(side.Name);
        auto& rect = strip.AddComponent<engine::ui::RectTransform>();
        rect.AnchorMin = side.AnchorMin;
        rect.AnchorMax = side.AnchorMax;
        rect.Pivot = side.Pivot;
        rect.SizeDelta = side.Size;
        rect.AnchoredPosition = {0, 0};
        Frame(strip, sprite, color);
    }
    object.SetActive(false);
    return object;
}

// A tappable card: rarity frame, icon, title, description and the selection mark.
UISelectPerkCell& BuildPerkCell(SceneObject& root) {
    Rect(root, {200, 300});
    Frame(root, "cell_frame", CellColor, true);
    UISelectPerkCell::Views views;
    views.Button = &root.AddComponent<engine::ui::Button>();
    views.CommonView = &RarityFrame(root, "CommonView", "frame_common", {0.62F, 0.66F, 0.74F, 1}, 6);
    views.RareView = &RarityFrame(root, "RareView", "frame_rare", {0.25F, 0.55F, 0.95F, 1}, 6);
    views.LegendaryView = &RarityFrame(root, "LegendaryView", "frame_legendary", {1.0F, 0.65F, 0.1F, 1}, 6);
    views.MythicView = &RarityFrame(root, "MythicView", "frame_mythic", {0.7F, 0.3F, 0.95F, 1}, 6);
    auto& icon = root.CreateChild("Icon");
    // Measured from the card's centre, the icon covers y from 15 to 125, the title -40 to 10 and
    // the description -135 to -45, which leaves gaps of 5 inside the 300-high card.
    Rect(icon, {110, 110}, {0, 70});
    views.Icon = &Picture(icon, "");
    views.Title = &Label(root, "Title", {190, 50}, {0, -15}, 30);
    views.Description = &Label(root, "Description", {190, 90}, {0, -90}, 22);
    // At 10 thick against 6 for the rarity frames, the mark reaches 4 further inward, so it
    // differs from them in width as well as colour.
    views.SelectView = &RarityFrame(root, "SelectView", "frame_selected", {0.35F, 0.9F, 0.45F, 1}, 10);
    auto& cell = root.AddComponent<UISelectPerkCell>();
    cell.Setup(views);
    return cell;
}

// The dimmed pop-up root and a panel of three cells over an OK button, hidden until a pick.
UISelectPerksContent& BuildChoice(SceneObject& root, const char* title) {
    PopupRoot(root);
    auto& panel = root.CreateChild("PerksPanel");
    Rect(panel, {680, 620});
    Frame(panel, "panel_frame", PanelColor);
    Label(panel, "Title", {600, 70}, {0, 250}, 44, title);
    std::vector<UISelectPerkCell*> cells;
    for (int i = 0; i < PerkCellCount; ++i) {
        auto& object = panel.CreateChild("Cell" + std::to_string(i));
        auto& cell = BuildPerkCell(object);
        // Works only after BuildPerkCell, which gives the object its RectTransform. The cards land
        // at x = -210, 0 and 210; being 200 wide, they stand 10 apart.
        object.GetComponent<engine::ui::RectTransform>()->AnchoredPosition = {-210.0F + 210.0F * static_cast<float>(i), 30};
        cells.push_back(&cell);
    }
    auto& ok = PictureButton(panel, "OkButton", "button_ok", {260, 96}, {0, -240}, "OK");
    ok.GetObject().SetActive(false);
    auto& content = panel.AddComponent<UISelectPerksContent>();
    content.Setup(std::move(cells), &ok);
    return content;
}

} // namespace

void RegisterPerkChoiceWindows(::UI::UIMain& uiMain) {
    uiMain.Templates().Register(PerkCellTemplate, [](SceneObject& root) { BuildPerkCell(root); });
    uiMain.AddPrefab<UILevelUp>("UILevelUp", [](SceneObject& root) {
        auto& window = root.AddComponent<UILevelUp>();
        auto& content = BuildChoice(root, "Level up!");
        // The panel's top edge is at y = 310, so this label, covering 330 to 410, stands clear
        // above it.
        auto& level = Label(root, "LevelText", {200, 80}, {0, 370}, 60);
        window.Setup(&content, &level);
    });
    uiMain.AddPrefab<UISelectPerks>("UISelectPerks", [](SceneObject& root) {
        auto& window = root.AddComponent<UISelectPerks>();
        window.Setup(&BuildChoice(root, "Choose a perk"));
    });
}

} // namespace Core::PlayerLevels
