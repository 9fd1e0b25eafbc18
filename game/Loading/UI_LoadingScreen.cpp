#include "Loading/UI_LoadingScreen.h"

#include "engine/scene/SceneManager.h"

namespace Loading {

UI_LoadingScreen* UI_LoadingScreen::_instance = nullptr;

UI_LoadingScreen& UI_LoadingScreen::Instance(engine::scene::SceneManager& scenes) {
    if (_instance == nullptr) {
        auto& object = scenes.GetPersistentScene().CreateObject(TemplateName);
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
