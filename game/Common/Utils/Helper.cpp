/*
 * Implements the non-template helpers, which work on the objects and values passed in plus
 * engine-wide facts such as frame time, screen size and collision layers. The name and tag
 * searches share one breadth-first walk, and the lookup by path compares strings built by
 * GetPathInScene. The timed routines keep their progress in the coroutine and advance once per
 * frame. The sprite cache in SetTexture is the one static store here.
 */
#include "Common/Utils/Helper.h"

#include "Common/Formats/CompositeFormat.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>

namespace Common::Utils {

// ---- Scene objects, transforms and listeners ----

void Helper::SafeSetActive(engine::scene::SceneObject* view, bool isActive) {
    if (view != nullptr && view->IsActiveSelf() != isActive) view->SetActive(isActive);
}

void Helper::SafeSetActive(const std::vector<engine::scene::SceneObject*>& views, bool isActive) {
    for (auto* view : views) SafeSetActive(view, isActive);
}

engine::scene::Transform& Helper::Clear(engine::scene::Transform& transform, int remainItem) {
    // The max treats a negative remainItem as 0; otherwise the loop would go on with no children
    // left and ask for child -1.
    while (transform.GetChildCount() > std::max(remainItem, 0)) {
        auto& child = transform.GetChild(transform.GetChildCount() - 1);
        // Detaching is what lowers the child count. Destroy takes effect only at the end of the
        // frame, so without this step the loop would not end.
        child.SetParent(nullptr);
        child.GetObject().Destroy();
    }
    return transform;
}

void Helper::Reverse(engine::scene::Transform& transform) {
    const int count = transform.GetChildCount();
    // Moves the front child to the last unsettled place each time: A B C becomes B C A, then C B
    // A.
    for (int i = 0; i < count - 1; ++i) transform.GetChild(0).SetSiblingIndex(count - 1 - i);
}

void Helper::ResetAllTriggers(engine::animation::Animator& animator) {
    for (const auto& parameter : animator.GetParameters()) {
        if (parameter.Type == engine::animation::AnimatorParameterType::Trigger) animator.ResetTrigger(parameter.Name);
    }
}

bool Helper::IsParent(const engine::scene::SceneObject& possibleParent, const engine::scene::SceneObject& go) {
    return &go == &possibleParent || go.IsDescendantOf(possibleParent);
}

namespace {

// The queue holds whole levels in order, so a match nearer the root wins over a deeper one, even
// if the deeper one sits in an earlier branch.
template <class Matches>
engine::scene::Transform* FindBreadthFirst(engine::scene::Transform& root, Matches matches) {
    std::deque<engine::scene::Transform*> queue{&root};
    while (!queue.empty()) {
        engine::scene::Transform* current = queue.front();
        queue.pop_front();
        if (matches(current->GetObject())) return current;
        for (int i = 0; i < current->GetChildCount(); ++i) queue.push_back(&current->GetChild(i));
    }
    return nullptr;
}

} // namespace

engine::scene::Transform* Helper::FindRecursive(engine::scene::Transform& root, std::string_view name) {
    return FindBreadthFirst(root, [name](const engine::scene::SceneObject& o) { return o.GetName() == name; });
}

engine::scene::Transform* Helper::FindRecursiveByTag(engine::scene::Transform& root, std::string_view tag) {
    return FindBreadthFirst(root, [tag](const engine::scene::SceneObject& o) { return o.CompareTag(tag); });
}

std::string Helper::GetPathInScene(const engine::scene::SceneObject& obj) {
    std::string path;
    // Walks from the object up to the root, so each name goes in front: "/Button", then
    // "/Panel/Button".
    for (const engine::scene::SceneObject* o = &obj; o != nullptr; o = o->GetParent()) path.insert(0, "/" + o->GetName());
    return path;
}

engine::scene::SceneObject& Helper::GetGameObjectByPathIsScene(engine::scene::SceneManager& scenes, std::string_view s,
                                                               std::string_view tag) {
    std::vector<engine::scene::SceneObject*> candidates;
    if (tag.empty()) {
        // Objects kept across loads are scene objects too, as the tagged search already has it.
        candidates = scenes.GetPersistentScene().GetAllObjects();
        for (const auto& scene : scenes.GetLoadedScenes()) {
            const auto all = scene->GetAllObjects();
            candidates.insert(candidates.end(), all.begin(), all.end());
        }
    } else {
        candidates = scenes.FindObjectsWithTag(tag);
    }
    for (auto* candidate : candidates) {
        // The whole path must match, leading slash included. In the untagged search persistent
        // objects come first, so they win over an equal path in a loaded scene.
        if (candidate != nullptr && GetPathInScene(*candidate) == s) return *candidate;
    }
    throw std::invalid_argument("No scene object at path " + std::string(s));
}

const Sprite* Helper::SetTexture(engine::ui::Image* img, const Texture* tex) {
    if (tex == nullptr) return nullptr;
    // Never cleared: one sprite per texture for the whole run; map nodes keep their address.
    static std::map<std::string, Sprite, std::less<>> spriteCache;
    // The name is the key, so the rectangle comes from the first texture seen under that name.
    auto it = spriteCache.find(tex->Name);
    if (it == spriteCache.end()) {
        const Rect whole{0, 0, static_cast<float>(tex->Width), static_cast<float>(tex->Height)};
        it = spriteCache.emplace(tex->Name, Sprite{tex->Name, whole, glm::vec2(0.5F, 0.5F)}).first;
    }
    if (img != nullptr) img->SpriteName = it->second.Name;
    return &it->second;
}

// ---- Timed routines ----

engine::core::Routine Helper::TimeCoroutine(float time, std::function<void(float)> func) {
    float t = 0;
    // A time of 0 or less skips the loop, so the division never meets zero. With time 1 and frames
    // of 0.4 s, func gets 0, 0.4, 0.8 and then 1.
    while (t < time) {
        func(t / time);
        t += engine::core::Time::DeltaTime();
        co_await engine::core::NextFrame{};
    }
    // Frame steps rarely land on the end exactly, so the final value is sent separately.
    func(1);
}

engine::core::Routine Helper::UnscaledTimeCoroutine(float time, std::function<void(float)> func) {
    float t = 0;
    while (t < time) {
        func(t / time);
        t += engine::core::Time::UnscaledDeltaTime();
        co_await engine::core::NextFrame{};
    }
    func(1);
}

// ---- Geometry, screen and layers ----

bool Helper::InScreen(const engine::scene::SceneObject& go, const engine::scene::Camera& c) {
    const glm::vec3 position = go.GetTransform().GetPosition();
    for (const auto& plane : c.GetFrustumPlanes()) {
        // One plane with the point behind it is enough to reject. Only the position is tested, so
        // an object whose origin is outside counts as outside even if part of it shows.
        if (plane.GetDistanceToPoint(position) < 0) return false;
    }
    return true;
}

glm::vec2 Helper::WorldToCanvas(const engine::ui::Canvas& canvas, const glm::vec3& worldPosition,
                                const engine::scene::Camera& camera) {
    const glm::vec3 viewport = camera.WorldToViewportPoint(worldPosition);
    glm::vec2 size{0.0F};
    const auto* rect = canvas.HasObject() ? canvas.GetObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rect != nullptr) {
        size = rect->GetSize();
    } else {
        // A canvas drawn over the screen spans it in its own units.
        const auto& screen = engine::scene::ScreenInfo::Current();
        // Dividing by the root canvas's scale turns pixels into canvas units: 1920x1080 at scale 2
        // is 960x540.
        size = glm::vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height)) /
               canvas.GetRootCanvas().GetScale();
    }
    // Viewport coordinates start at a corner, so half the size is taken off to measure from the
    // centre. Viewport (0.75, 0.5) on a 1000x600 canvas gives (250, 0).
    return {viewport.x * size.x - size.x * 0.5F, viewport.y * size.y - size.y * 0.5F};
}

int Helper::CalculateLayerMask(int objectLayer, bool ignoreRaycast) {
    int mask = engine::physics::Physics::GetLayerCollisionMask(objectLayer);
    if (ignoreRaycast) {
        const int ignoreLayer = engine::physics::Physics::NameToLayer("Ignore Raycast");
        // A negative index means no layer has that name, and shifting by it would be undefined.
        if (ignoreLayer >= 0) mask &= ~(1 << ignoreLayer);
    }
    return mask;
}

Rect Helper::Inflate(const Rect& r, float dx, float dy) {
    // The size shrinks by twice the inset because both sides move: width 10 with dx 2 leaves 6,
    // starting 2 further in. Negative values grow the rectangle.
    return {r.X + dx, r.Y + dy, r.Width - 2 * dx, r.Height - 2 * dy};
}

glm::vec3 Helper::ToVector3(const glm::vec2& q) { return {q.x, 0, q.y}; }

bool Helper::TryGetTargetRotation(const glm::vec3& targetPosition, const glm::vec3& point, glm::quat& rotation) {
    glm::vec3 direction = point - targetPosition;
    const float length = glm::length(direction);
    // A direction too short to trust counts as none.
    direction = length > 0.00001f ? direction / length : glm::vec3(0);
    direction.y = 0;
    // The direction had unit length before y was dropped, so this test measures how close it is to
    // vertical, not how far away the point is. Offset (3, 4, 0) becomes (0.6, 0.8, 0), then (0.6,
    // 0, 0), and is normalized again to (1, 0, 0).
    if (glm::dot(direction, direction) >= 1e-10f) {
        // Forward is +z and up is +y, so the look is left-handed.
        rotation = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
        return true;
    }
    // glm takes w first, so this is the identity; rotation is written on both outcomes.
    rotation = glm::quat(1, 0, 0, 0);
    return false;
}

bool Helper::IsNear(const glm::ivec2& p1, const glm::ivec2& p2) {
    // The steps along both axes must add up to exactly 1, which rules out the same cell (0) and
    // diagonals (2).
    return std::abs(p1.x - p2.x) + std::abs(p1.y - p2.y) == 1;
}

float Helper::GetLerpDelta(float currentValue, float minValue, float maxValue) {
    // Clamped low bound first, so a reversed range gives 0 instead of undefined behaviour.
    const float clamped = currentValue < minValue ? minValue : (currentValue > maxValue ? maxValue : currentValue);
    // Handled before the division, which would be by zero. It compares currentValue because
    // clamped equals maxValue here and would always give 1.
    if (maxValue == minValue) return currentValue >= maxValue ? 1.0f : 0.0f;
    return (clamped - minValue) / (maxValue - minValue);
}

// ---- Texts ----

std::string Helper::AddColor(std::string_view text, const glm::vec4& color) {
    const auto channel = [](float value) {
        // Clamping keeps each channel within two hex digits; 0.5 gives 127.5, which rounds to 128
        // and prints as 80.
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g),
                       channel(color.b), channel(color.a), text);
}

std::string Helper::AsTime(float time, std::string_view fStr) {
    const auto seconds = static_cast<int>(time);
    const int minutes = seconds / 60;
    const int restSeconds = seconds % 60;
    // What is left after whole minutes and seconds: 299.5 is 4 minutes and 59 seconds with 0.5
    // over, so 500 milliseconds. The casts cut off rather than round.
    const float fraction = time - static_cast<float>(minutes * 60) - static_cast<float>(restSeconds);
    const auto milliseconds = static_cast<int>(fraction * 1000);
    return Formats::CompositeFormat::Of(fStr, minutes, restSeconds, milliseconds);
}

std::string Helper::FormatTime(std::chrono::milliseconds ts) {
    using namespace std::chrono;
    // Each part is the span's own component, as a clock would show it.
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(ts).count();
    const auto hours = duration_cast<std::chrono::hours>(ts).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(ts).count() % 60;
    const auto seconds = duration_cast<std::chrono::seconds>(ts).count() % 60;
    // Days must be tested first: exactly 24 hours has an hours part of 0 and would otherwise print
    // as "0m:0s" instead of "1d:0h".
    if (days > 0) return fmt::format("{}d:{}h", days, hours);
    if (hours <= 0) return fmt::format("{}m:{}s", minutes, seconds);
    return fmt::format("{}h:{}m", hours, minutes);
}

int Helper::ToInt(std::string_view s, int defaultValue) {
    // Only truly empty text gets the default; text of spaces alone is trimmed to nothing and
    // throws below.
    if (s.empty()) return defaultValue;
    std::string_view digits = s;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!digits.empty() && isSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isSpace(digits.back())) digits.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so the plus is removed by hand. "+-5" is
    // emptied and ends up rejected as invalid.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // A second sign after '+' is not a number.
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits = {};
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Checked before the general failure test, which would also catch this error and report
    // "3000000000" as not a whole number.
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("ToInt: \"" + std::string(s) + "\" does not fit 32 bits");
    }
    // from_chars stops at the first character it cannot use, so comparing end with the end of the
    // text rejects "12a" instead of returning 12.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        throw std::invalid_argument("ToInt: \"" + std::string(s) + "\" is not a whole number");
    }
    return value;
}

} // namespace Common::Utils
