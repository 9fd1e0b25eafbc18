/*
 * Finds the current scene's host through the shared data and makes windows in it. Lookups go
 * through OpenOrNone and treat a scene without a host as one with no windows, while GetUIMain and
 * Make throw. Get in the header calls Make only when no open window matches, and the caller then
 * shows the result.
 */
#include "UI/UIMainService.h"

#include "Common/Ecs/Shared/SceneData.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace UI {

UIMain* UIMainService::FindUIMain() const {
    const auto* shared = _sharedDataProvider.GetSharedData();
    return shared != nullptr && shared->SceneData != nullptr ? shared->SceneData->UIMain() : nullptr;
}

UIMain& UIMainService::GetUIMain() const {
    UIMain* uiMain = FindUIMain();
    if (uiMain == nullptr) throw std::logic_error("UIMainService: the scene has no interface host");
    return *uiMain;
}

// The empty list is static because the result is a reference that must outlive the call.
const std::vector<UIComponent*>& UIMainService::OpenOrNone() const {
    static const std::vector<UIComponent*> none;
    const UIMain* uiMain = FindUIMain();
    return uiMain != nullptr ? uiMain->OpenUI() : none;
}

bool UIMainService::IsAnyPopups() const {
    const auto& open = OpenOrNone();
    return std::any_of(open.begin(), open.end(), [](const UIComponent* window) { return window->IsPopup(); });
}

UIComponent& UIMainService::Make(const UIPrefab& prefab) {
    UIMain& uiMain = GetUIMain();
    // The sample answers IsPopup, since the parent must be known before the window exists. A
    // missing holder falls back to the host's own root.
    engine::scene::Transform* parent = prefab.Sample->IsPopup() ? uiMain.UIHolderPopup() : uiMain.UIHolder();
    if (parent == nullptr) parent = &uiMain.GetTransform();
    auto& object = uiMain.Templates().Instantiate(prefab.Name, parent);
    auto* window = object.GetComponent<UIComponent>();
    if (window == nullptr) {
        object.Destroy();
        throw std::logic_error("UIMainService: the template " + prefab.Name + " has no window on its root");
    }
    // The window is filled before it is listed or given its host, so a Show called inside
    // Construct does nothing. The signal comes last, when listeners can already find the window in
    // the open list.
    window->Construct(_container);
    uiMain.OpenUI().push_back(window);
    window->SetMain(uiMain);
    OnNewWindowOpened.Emit();
    return *window;
}

void UIMainService::ThrowNoTemplate(const std::string& typeName) {
    throw std::logic_error("UIMainService: no window template is a " + typeName);
}

} // namespace UI
