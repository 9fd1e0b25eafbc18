#include "engine/ui/UiCommands.h"

#include "engine/core/ScriptHost.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <charconv>
#include <ostream>
#include <span>
#include <string>

namespace engine::ui {
namespace {

// The shortest decimal that reads back as the same float: 0.5, not 0.500000.
std::string Shortest(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

void PrintElement(std::ostream& out, const scene::SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    out << "  " << GetUiPath(object);
    if (const auto* button = object.GetComponent<Button>()) {
        out << " [button" << (button->IsInteractable() ? "" : ", not interactable") << "]";
    }
    if (const auto* text = object.GetComponent<Text>(); text != nullptr && text->IsEnabled()) {
        out << " \"" << text->GetPlainText() << "\"";
    }
    if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->IsEnabled() && !image->SpriteName.empty()) {
        out << " <" << image->SpriteName << ">";
    }
    // Bars and fades read headless: only what differs from a full, opaque element is printed.
    if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->IsEnabled() && image->FillAmount < 1) {
        out << " fill=" << Shortest(image->FillAmount);
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled() && group->Alpha < 1) {
        out << " alpha=" << Shortest(group->Alpha);
    }
    out << '\n';
    for (const auto& child : object.GetChildren()) PrintElement(out, *child);
}

// The finger a tap through the input uses: the first one, as the game reads it.
constexpr int TapFingerId = 0;

// Touches the centre through the input and plays the press and the release frames.
std::string TapThroughInput(core::IScriptHost& host, input::Input& input, Button& button, const glm::vec2& centre,
                            const std::string& path) {
    const std::string fingerDown = "tap: " + path + " cannot be tapped while a finger is down";
    // A finger lifted in this frame is no longer down; it is gone from the next one.
    for (const input::Touch& touch : input.GetTouches()) {
        if (touch.Phase != input::TouchPhase::Ended && touch.Phase != input::TouchPhase::Canceled) return fingerDown;
    }
    bool clicked = false;
    core::ScopedConnection heard = button.OnClick.Connect([&clicked] { clicked = true; });
    input.ReportTouchDown(TapFingerId, centre);
    host.RunFrames(1);
    // A down reported earlier and not yet applied takes the frame: the tap's own down then only
    // moves that finger, and the press is not the tap's.
    const bool began = input.TouchCount() > 0 && input.GetTouch(0).Phase == input::TouchPhase::Began &&
                       input.GetTouch(0).Position == centre;
    input.ReportTouchUp(TapFingerId, centre);
    host.RunFrames(1);
    heard.Disconnect();
    if (!began) return fingerDown;
    return clicked ? std::string() : "tap: " + path + " did not click";
}

std::string Tap(core::IScriptHost& host, scene::SceneManager& scenes, input::Input* input, const std::string& path) {
    scene::SceneObject* object = FindUiObject(scenes, path);
    if (object == nullptr) return "tap: no interface object at " + path;
    if (!object->IsActiveInHierarchy()) return "tap: " + path + " is inactive";
    auto* button = object->GetComponent<Button>();
    if (button == nullptr) return "tap: " + path + " is not a button";
    if (!button->IsInteractable()) return "tap: " + path + " is not interactable";
    const auto* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr) return "tap: " + path + " has no rectangle";
    const glm::vec2 centre = rect->GetWorldRect().Center();
    EventSystem events(scenes);
    Button* hit = events.GetRaycaster().GetButtonAt(centre);
    if (hit != button) {
        const auto over = events.GetRaycaster().RaycastAll(centre);
        if (over.empty()) return "tap: " + path + " cannot be hit (empty rectangle, or a group lets taps through)";
        return "tap: " + path + " is covered by " + GetUiPath(*over.front());
    }
    if (input != nullptr) return TapThroughInput(host, *input, *button, centre, path);
    events.PointerDown(centre);
    if (events.PointerUp(centre) != button) return "tap: " + path + " did not click";
    return {};
}

} // namespace

void RegisterUiCommands(core::IScriptHost& host, scene::SceneManager& scenes, input::Input* input) {
    host.AddCommand("print-ui", [&host, &scenes](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-ui";
        std::ostream& out = host.Out();
        out << "ui\n";
        const UiRaycaster raycaster(scenes);
        for (const Canvas* canvas : raycaster.GetRootCanvases()) PrintElement(out, canvas->GetObject());
        out.flush();
        return {};
    });
    host.AddCommand("tap", [&host, &scenes, input](std::span<const std::string> args) -> std::string {
        if (args.size() != 1) return "usage: tap PATH";
        return Tap(host, scenes, input, args[0]);
    });
}

} // namespace engine::ui
