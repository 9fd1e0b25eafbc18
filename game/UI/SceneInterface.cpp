/*
 * Builds the "UI" host of a playable scene, gives it the holders that suit the scene's kind, adds
 * the tutorial blackout and records the host in the scene data. The holders are raw pointers to
 * children of the host, so they are valid only as long as those children. The caller gets the same
 * UIMain to register its windows on.
 */
#include "UI/SceneInterface.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "UI/UIMain.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace UI {
namespace {

using engine::scene::SceneObject;
using engine::scene::Transform;

// Transient views draw over every window, tooltips over everything.
constexpr int HealthBarsSortingOrder = 50;
constexpr int FlightItemsSortingOrder = 150;
constexpr int TooltipsSortingOrder = 200;

Transform& PlainHolder(SceneObject& host, const char* name) { return host.CreateChild(name).GetTransform(); }

// The canvas gives the holder a sorting order of its own, so everything placed under it is layered
// as one group.
Transform& CanvasHolder(SceneObject& host, const char* name, int sortingOrder) {
    auto& holder = host.CreateChild(name);
    holder.AddComponent<engine::ui::Canvas>().SortingOrder = sortingOrder;
    return holder.GetTransform();
}

} // namespace

UIMain& BuildSceneInterface(engine::scene::Scene& scene, Common::Ecs::Shared::SceneData& sceneData,
                            engine::core::RoutineRunner& routines, SceneInterfaceKind kind) {
    auto& host = scene.CreateObject("UI");
    auto& uiMain = host.AddComponent<UIMain>(routines);
    UIHolders holders;
    holders.UIHolder = &PlainHolder(host, "Windows");
    holders.UIHolderPopup = &PlainHolder(host, "Popups");
    if (kind == SceneInterfaceKind::Run) {
        holders.HealthBarHolder = &CanvasHolder(host, "HealthBars", HealthBarsSortingOrder);
        holders.StatusEffectsHolder = &CanvasHolder(host, "StatusEffects", HealthBarsSortingOrder);
    } else {
        // The lobby's notifications share the order 50 with the run's health bars; the two never
        // meet, as one interface has only one kind.
        holders.BattlePowerNotificationsHolder =
            &CanvasHolder(host, "BattlePowerNotifications", HealthBarsSortingOrder);
        holders.StatNotificationsHolder = &CanvasHolder(host, "StatNotifications", HealthBarsSortingOrder);
        holders.TooltipsHolder = &CanvasHolder(host, "Tooltips", TooltipsSortingOrder);
    }
    holders.FlightItemsHolder = &CanvasHolder(host, "FlightItems", FlightItemsSortingOrder);
    uiMain.SetHolders(holders);
    // Comes after SetHolders and before the scene data learns of the host, so whoever fetches the
    // UIMain from there finds it complete.
    Common::Tutorials::CreateTutorialCanvasBlackout(uiMain);
    sceneData.SetUIMain(&uiMain);
    sceneData.SetSoundsParent(&scene.CreateObject("Sounds").GetTransform());
    return uiMain;
}

} // namespace UI
