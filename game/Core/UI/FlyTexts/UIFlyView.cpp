/*
 * Turns a world or screen point into a short-lived text item placed on the interface. Setup
 * supplies the template names and the parent, and Construct the container, before the first text
 * is shown. The world-point calls go through Make, which projects the point with the main camera,
 * then Instantiate, which builds and places the item; the caller hands it its content last. The
 * functions at the end register default templates under the same names that BuildFlyView gives the
 * view.
 */
#include "Core/UI/FlyTexts/UIFlyView.h"

#include "Common/Utils/PositionUtils.h"
#include "Core/UI/FlyTexts/UIFlyItem.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMain.h"
#include "UI/UIMainService.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

void UIFlyView::Setup(Prefabs prefabs, engine::scene::Transform* parent) {
    // The names are only stored here, so a wrong one shows up when the first text of that kind is
    // instantiated.
    _prefabs = std::move(prefabs);
    _parent = engine::scene::Handle(parent);
}

// Only the address is kept, so the container has to outlive the view's use of it.
void UIFlyView::Construct(engine::di::Container& container) { _container = &container; }

// Falls back to the view's own transform when no parent was given or the handle no longer
// resolves, so items have somewhere to go.
engine::scene::Transform& UIFlyView::Parent() const {
    auto* parent = _parent.Get();
    return parent != nullptr ? *parent : GetTransform();
}

void UIFlyView::ShowDamage(const glm::vec3& start, const std::string& text) {
    // Without a main camera Make logs and returns null, and the text is dropped without an
    // exception.
    if (auto* item = Make(_prefabs.Damage, start)) item->SetContent(start, text);
}

void UIFlyView::ShowHeal(const glm::vec3& start, float value) {
    if (auto* item = Make(_prefabs.Heal, start)) item->SetContent(start, HealText(value));
}

void UIFlyView::ShowText(const glm::vec3& start, const std::string& text) {
    if (auto* item = Make(_prefabs.Damage, start)) item->SetContent(start, text);
}

void UIFlyView::ShowInstantKill(const glm::vec3& start) {
    // No text is passed, as the default template already carries "KO"; the dodge template does the
    // same with "Miss".
    if (auto* item = Make(_prefabs.InstantKill, start)) item->SetContent(start);
}

void UIFlyView::ShowDodge(const glm::vec3& start) {
    if (auto* item = Make(_prefabs.Dodge, start)) item->SetContent(start);
}

void UIFlyView::ShowCanNotChangeSpeedHint(const glm::vec3& screenPosition) {
    // Tested before the container, so a view with no hint name returns quietly even before
    // Construct.
    if (_prefabs.CanNotChangeSpeedHint.empty()) return;
    if (_container == nullptr) throw std::logic_error("UIFlyView: used before Construct");
    const auto* camera = _container->Resolve<Infrastructure::CameraProvider>().MainCamera();
    if (camera == nullptr) {
        engine::core::Log::Error("UIFlyView: the scene has no main camera");
        return;
    }
    // The reverse of Make: the given point already places the rectangle, and the world point is
    // derived from it for SetContent.
    auto* item = Instantiate(_prefabs.CanNotChangeSpeedHint, screenPosition);
    item->SetContent(Common::Utils::CameraUtils::ScreenToWorldPosition(*camera, screenPosition));
}

// Examples: 12.7 gives "+12", and both 0.4 and -0.4 give "+0".
std::string UIFlyView::HealText(float value) {
    // Adding 0 turns the -0 of a small negative value into 0.
    const float whole = std::trunc(value) + 0.0F;
    // The largest finite float has 39 digits before the point, so 64 characters hold any value and
    // the error code of to_chars needs no check.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0).ptr;
    return "+" + std::string(buffer, end);
}

// Checks the container here because Instantiate dereferences it without a test of its own.
UIFlyItem* UIFlyView::Make(const std::string& prefab, const glm::vec3& start) {
    if (_container == nullptr) throw std::logic_error("UIFlyView: used before Construct");
    const auto* camera = _container->Resolve<Infrastructure::CameraProvider>().MainCamera();
    if (camera == nullptr) {
        engine::core::Log::Error("UIFlyView: the scene has no main camera");
        return nullptr;
    }
    return Instantiate(prefab, Common::Utils::CameraUtils::WorldToScreenPosition(*camera, start));
}

// Expects Construct to have run, which both callers check. The item comes back without content, so
// the caller must still call SetContent.
UIFlyItem* UIFlyView::Instantiate(const std::string& prefab, const glm::vec3& screenPoint) {
    auto& templates = _container->Resolve<::UI::UIMainService>().GetUIMain().Templates();
    auto& object = templates.Instantiate(prefab, &Parent());
    auto* item = object.GetComponent<UIFlyItem>();
    if (item == nullptr) {
        // The new object is already under the parent, so it is removed before throwing; otherwise
        // a stray object would stay on the interface.
        object.Destroy();
        throw std::logic_error("UIFlyView: the template " + prefab + " has no UIFlyItem");
    }
    // Only x and y matter for a rectangle; the depth in z is dropped.
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) rect->SetPosition({screenPoint.x, screenPoint.y});
    item->Construct(*_container);
    return item;
}

namespace Core::UI::FlyTexts {
namespace {

using engine::scene::SceneObject;

struct TextLook {
    const char* Name;
    const char* Text;
    glm::vec4 Color;
    float FontSize;
    // The damage numbers spread sideways so that hits in a row do not cover each other.
    bool Spread;
};

void RegisterText(::UI::UIMain& uiMain, const TextLook& look) {
    // The look is captured by value because the builder outlives the local table in
    // RegisterFlyTextTemplates. Its strings are literals, so copying the pointers is enough.
    uiMain.Templates().Register(look.Name, [look](SceneObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SizeDelta = {260, 72};
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        // A flying text never takes a tap from what lies below.
        group.Interactable = false;
        group.BlocksRaycasts = false;
        auto& text = root.AddComponent<engine::ui::Text>();
        text.FontSize = look.FontSize;
        text.Color = look.Color;
        text.SetText(look.Text);
        UIFlyItemSettings settings;
        settings.LifeTime = 1;
        // With Spread the two end offsets are (-0.3, 1.5, 0) and (0.3, 1.5, 0); without it both
        // are (0, 1.5, 0), a straight rise.
        settings.DeltaPosition = {look.Spread ? -0.3F : 0.0F, 1.5F, 0};
        settings.DeltaPositionAlt = {look.Spread ? 0.3F : 0.0F, 1.5F, 0};
        settings.Randomize = look.Spread;
        settings.StartChangeAlphaTime = 0.5F;
        // Added last because it takes the addresses of the text and the group created above.
        root.AddComponent<UIFlyItem>().Setup(settings, &text, &group);
    });
}

} // namespace

UIFlyView& BuildFlyView(SceneObject& parent) {
    auto& object = parent.CreateChild("FlyView");
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& view = object.AddComponent<UIFlyView>();
    // The names are matched to the Prefabs fields by position. All are strings, so a swapped pair
    // would still compile and show the wrong template.
    view.Setup({DamagePrefabName, HealPrefabName, InstantKillPrefabName, DodgePrefabName, CanNotChangeSpeedHintPrefabName},
               &object.GetTransform());
    return view;
}

void RegisterFlyTextTemplates(::UI::UIMain& uiMain) {
    // Damage and heal start empty because their text arrives with each call; the others carry
    // fixed words.
    const TextLook looks[] = {
        {DamagePrefabName, "", {1, 1, 1, 1}, 44, true},
        {HealPrefabName, "", {0.35F, 0.9F, 0.35F, 1}, 44, false},
        {InstantKillPrefabName, "KO", {1, 0.35F, 0.25F, 1}, 52, false},
        {DodgePrefabName, "Miss", {0.75F, 0.85F, 1, 1}, 40, false},
        {CanNotChangeSpeedHintPrefabName, "Top speed already", {1, 0.85F, 0.3F, 1}, 34, false},
    };
    for (const auto& look : looks) RegisterText(uiMain, look);
}

} // namespace Core::UI::FlyTexts
