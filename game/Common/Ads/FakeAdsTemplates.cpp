/*
 * Builds the two substitute advertisement windows in code and registers each builder with the UI
 * under its window type and a name. A builder lays out the cover and title, adds the window
 * component, creates the buttons and passes them to Setup. What a button does for a given request
 * is not decided here: it arrives later through SetContent.
 */
#include "Common/Ads/FakeAdsTemplates.h"

#include "Common/Ads/FakeAdsWindows.h"
#include "UI/UIMain.h"
#include "UI/WindowParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Ads {

using namespace ::UI::WindowParts;

namespace {

using engine::scene::SceneObject;

// Over the lobby's pop-ups: an advertisement covers everything.
constexpr int AdsSortingOrder = 200;

// A full-screen dark cover with the window's title, as an advertisement would fill the screen.
void AdsRoot(SceneObject& root, const char* title) {
    PopupRoot(root, AdsSortingOrder, 0.85F);
    Label(root, "Title", {640, 90}, {0, 200}, 44, title);
}

} // namespace

void RegisterFakeAdsWindows(::UI::UIMain& uiMain) {
    uiMain.AddPrefab<FakeRewardedAdsWindow>("FakeRewardedAdsWindow", [](SceneObject& root) {
        AdsRoot(root, "Rewarded video");
        auto& window = root.AddComponent<FakeRewardedAdsWindow>();
        auto& ok = PictureButton(root, "OkButton", "button_ok", {260, 96}, {-150, -100}, "OK");
        auto& cancel = PictureButton(root, "CancelButton", "button_close", {260, 96}, {150, -100}, "Cancel");
        // Comes last because it connects to the buttons' click signals, so they must exist by
        // then.
        window.Setup(&ok, &cancel);
    });
    uiMain.AddPrefab<FakeInterstitialAdsWindow>("FakeInterstitialAdsWindow", [](SceneObject& root) {
        AdsRoot(root, "Interstitial");
        auto& window = root.AddComponent<FakeInterstitialAdsWindow>();
        auto& close = PictureButton(root, "CloseButton", "button_close", {260, 96}, {0, -100}, "Close");
        window.Setup(&close);
    });
}

} // namespace Common::Ads
