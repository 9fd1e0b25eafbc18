/*
 * Builds a scene's window host with the holders its views are placed in, and registers a template
 * for a rising, fading tooltip. Windows and popups get plain children, while transient views get
 * children with a canvas of their own, whose sorting order decides what covers what. The scene
 * data receives the host only after its holders are set. The tooltip registration merely stores a
 * recipe, which builds a fresh cell at each instantiation.
 */
#include "Scenes/SceneInterface.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Tweens/AnchorMove.h"
#include "Common/Tweens/Fade.h"
#include "Common/Tweens/Group.h"
#include "UI/Tooltips/TooltipCell.h"
#include "UI/UIMain.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Scenes {
namespace {

using engine::scene::SceneObject;
using engine::scene::Transform;

// Transient views draw over every window, tooltips over everything.
constexpr int HealthBarsSortingOrder = 50;
// At 150 a flight item covers the health bars at 50 and still passes beneath a tooltip at 200.
constexpr int FlightItemsSortingOrder = 150;
constexpr int TooltipsSortingOrder = 200;

Transform& PlainHolder(SceneObject& host, const char* name) { return host.CreateChild(name).GetTransform(); }

Transform& CanvasHolder(SceneObject& host, const char* name, int sortingOrder) {
    auto& holder = host.CreateChild(name);
    holder.AddComponent<engine::ui::Canvas>().SortingOrder = sortingOrder;
    return holder.GetTransform();
}

} // namespace

UI::UIMain& BuildSceneInterface(engine::scene::Scene& scene, Common::Ecs::Shared::SceneData& sceneData,
                                engine::core::RoutineRunner& routines, SceneInterfaceKind kind) {
    auto& host = scene.CreateObject("UI");
    auto& uiMain = host.AddComponent<UI::UIMain>(routines);
    // Only the holders of the chosen kind are filled in below; code that serves both kinds must
    // allow for the others being unset.
    UI::UIHolders holders;
    holders.UIHolder = &PlainHolder(host, "Windows");
    holders.UIHolderPopup = &PlainHolder(host, "Popups");
    if (kind == SceneInterfaceKind::Run) {
        holders.HealthBarHolder = &CanvasHolder(host, "HealthBars", HealthBarsSortingOrder);
        holders.StatusEffectsHolder = &CanvasHolder(host, "StatusEffects", HealthBarsSortingOrder);
    } else {
        holders.BattlePowerNotificationsHolder =
            &CanvasHolder(host, "BattlePowerNotifications", HealthBarsSortingOrder);
        holders.StatNotificationsHolder = &CanvasHolder(host, "StatNotifications", HealthBarsSortingOrder);
        holders.TooltipsHolder = &CanvasHolder(host, "Tooltips", TooltipsSortingOrder);
    }
    holders.FlightItemsHolder = &CanvasHolder(host, "FlightItems", FlightItemsSortingOrder);
    uiMain.SetHolders(holders);
    sceneData.SetUIMain(&uiMain);
    sceneData.SetSoundsParent(&scene.CreateObject("Sounds").GetTransform());
    return uiMain;
}

void RegisterTooltipCell(UI::UIMain& uiMain, engine::tween::TweenManager& tweens) {
    // The manager is captured by reference and used whenever a cell is instantiated, so it must
    // outlive the registered template.
    uiMain.Templates().Register(TooltipCellTemplate, [&tweens](SceneObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SizeDelta = {520, 80};
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        // A message, not a control: taps go through to what lies below.
        group.BlocksRaycasts = false;
        auto& text = root.AddComponent<engine::ui::Text>();
        // The tweens are made inside the recipe, not shared between cells, because they point at
        // this cell's own rect and group.
        auto rise = std::make_shared<Common::Tweens::AnchorMove>(&rect, glm::vec3(0, 120, 0), 1.0F);
        rise->SetFrom(glm::vec3(0));
        auto fade = std::make_shared<Common::Tweens::Fade>(&group, 0.0F, 0.4F);
        fade->SetFrom(1);
        // A delay of 0.6 plus a fade of 0.4 ends at 1.0, together with the rise, so the text stays
        // opaque for the first 0.6.
        fade->SetDelay(0.6F);
        auto animation = std::make_shared<Common::Tweens::Group>(Common::Tweens::GroupType::Parallel);
        animation->Add(std::move(rise)).Add(std::move(fade));
        root.AddComponent<UI::Tooltips::TooltipCell>(tweens).Setup(&text, std::move(animation));
    });
}

} // namespace Scenes
