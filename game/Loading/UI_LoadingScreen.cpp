#include "Loading/UI_LoadingScreen.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Loading {
namespace {

// The overlay's look: a plain cover over the whole screen with a caption in its middle, on a
// canvas that draws over every other. Touches go through, as they did before it showed.
void BuildLook(engine::scene::SceneObject& object) {
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.DrawOverEverything = true;
    object.AddComponent<engine::ui::RectTransform>();
    auto& cover = object.AddComponent<engine::ui::Image>();
    cover.Color = {0.04F, 0.05F, 0.08F, 1};
    cover.RaycastTarget = false;

    auto& caption = object.CreateChild("Caption");
    caption.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& text = caption.AddComponent<engine::ui::Text>();
    text.FontSize = 40;
    text.Color = {0.9F, 0.92F, 1, 1};
    text.SetText(UI_LoadingScreen::Caption);
}

} // namespace

UI_LoadingScreen* UI_LoadingScreen::_instance = nullptr;

UI_LoadingScreen& UI_LoadingScreen::Instance(engine::scene::SceneManager& scenes) {
    if (_instance == nullptr) {
        auto& object = scenes.GetPersistentScene().CreateObject(TemplateName);
        BuildLook(object);
        _instance = &object.AddComponent<UI_LoadingScreen>();
        object.SetActive(false);
    }
    return *_instance;
}

void UI_LoadingScreen::Show() { GetObject().SetActive(true); }

void UI_LoadingScreen::Hide() { GetObject().SetActive(false); }

bool UI_LoadingScreen::IsShown() const { return GetObject().IsActive(); }

void UI_LoadingScreen::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

} // namespace Loading
