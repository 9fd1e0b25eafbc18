#pragma once
#include "Common/Utils/Sprite.h"
#include "Common/Utils/TakeWhereSequence.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::animation {
class Animator;
}
namespace engine::scene {
class Camera;
class SceneManager;
} // namespace engine::scene
namespace engine::ui {
class Canvas;
class Image;
} // namespace engine::ui

namespace Common::Utils {

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

} // namespace Detail

// Small routines the whole game shares, by group.
struct Helper {
    // ---- Scene objects, transforms and listeners ----

    // Sets the object's own active flag when the object is there and the flag differs.
    static void SafeSetActive(engine::scene::SceneObject* view, bool isActive);
    // The single form for each element in order (null elements are skipped).
    static void SafeSetActive(const std::vector<engine::scene::SceneObject*>& views, bool isActive);
    // Detaches and destroys the last children until remainItem are left; the child count drops
    // at once, though the objects go at the end of the frame.
    static engine::scene::Transform& Clear(engine::scene::Transform& transform, int remainItem = 0);
    // Reverses the order of the children.
    static void Reverse(engine::scene::Transform& transform);
    // Resets every trigger parameter; other parameters stay.
    static void ResetAllTriggers(engine::animation::Animator& animator);
    // True when go is possibleParent or lies below it.
    [[nodiscard]] static bool IsParent(const engine::scene::SceneObject& possibleParent,
                                       const engine::scene::SceneObject& go);
    // Breadth-first from root (root first, children in sibling order): the first object so named.
    [[nodiscard]] static engine::scene::Transform* FindRecursive(engine::scene::Transform& root, std::string_view name);
    // The same search by tag.
    [[nodiscard]] static engine::scene::Transform* FindRecursiveByTag(engine::scene::Transform& root,
                                                                      std::string_view tag);
    // "/Canvas/Panel/Button": the names from the scene root down to obj.
    [[nodiscard]] static std::string GetPathInScene(const engine::scene::SceneObject& obj);
    // The first object whose path is s among those with the tag, or with tag "" among every object
    // of the loaded scenes, inactive ones included. Throws std::invalid_argument when none is.
    [[nodiscard]] static engine::scene::SceneObject& GetGameObjectByPathIsScene(engine::scene::SceneManager& scenes,
                                                                                std::string_view s,
                                                                                std::string_view tag);

    // The first T on go or on its nearest ancestor that has one (inactive ones too); null when none.
    template <class T>
    [[nodiscard]] static T* GetComponentInParentRecursive(const engine::scene::SceneObject& go) {
        return go.GetComponentInParent<T>(true);
    }
    // The same walk for an interface T, taking the first component (in component order) that is one.
    template <class T>
    [[nodiscard]] static T* GetInterfaceInParentRecursive(const engine::scene::SceneObject& go) {
        for (const engine::scene::SceneObject* o = &go; o != nullptr; o = o->GetParent()) {
            for (const auto& component : o->GetComponents()) {
                if (auto* found = dynamic_cast<T*>(component.get())) return found;
            }
        }
        return nullptr;
    }
    // The components of inObj that are a T.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetInterfaces(const engine::scene::SceneObject& inObj) {
        return inObj.GetComponents<T>();
    }
    // Those of inObj and every descendant, depth first; inactive descendants only when bHidden.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetInterfacesInChildren(const engine::scene::SceneObject& inObj,
                                                                 bool bHidden) {
        return inObj.GetComponentsInChildren<T>(bHidden);
    }
    // Every component of the loaded scenes that is a T, active or not, as a new list.
    template <class T>
    [[nodiscard]] static std::vector<T*> FindOfType(const engine::scene::SceneManager& scenes);
    // Shows the whole texture on the image through the one sprite kept per texture name for the
    // life of the process, and returns that sprite. Nothing (and null) without a texture; without
    // an image the sprite is still made and kept.
    static const Sprite* SetTexture(engine::ui::Image* img, const Texture* tex);


    // ---- Timed routines ----

    // Calls func with the progress t / time each frame from 0 on scaled time, then func(1) and
    // ends; time 0 calls func(1) at once. Run it on a routine runner.
    static engine::core::Routine TimeCoroutine(float time, std::function<void(float)> func);
    // The same on unscaled time, so it runs on while the game is paused.
    static engine::core::Routine UnscaledTimeCoroutine(float time, std::function<void(float)> func);

    // ---- Geometry, screen and layers ----

    // True when go's world position lies inside the camera's view volume (its faces included).
    [[nodiscard]] static bool InScreen(const engine::scene::SceneObject& go, const engine::scene::Camera& c);

    // The point's place on the canvas in canvas units, relative to the canvas centre.
    [[nodiscard]] static glm::vec2 WorldToCanvas(const engine::ui::Canvas& canvas, const glm::vec3& worldPosition,
                                                 const engine::scene::Camera& camera);
    // The layers that the collision matrix lets meet objectLayer; without the layer named
    // "Ignore Raycast" when ignoreRaycast is set. Throws std::invalid_argument outside 0..31.
    [[nodiscard]] static int CalculateLayerMask(int objectLayer, bool ignoreRaycast);

    // Positive dx and dy move every edge inward.
    [[nodiscard]] static Rect Inflate(const Rect& r, float dx, float dy);
    // (x, 0, y): a board point on the ground plane.
    [[nodiscard]] static glm::vec3 ToVector3(const glm::vec2& q);
    // The turn about the vertical that looks from targetPosition toward point; identity and false
    // when point lies straight above, below or on it.
    [[nodiscard]] static bool TryGetTargetRotation(const glm::vec3& targetPosition, const glm::vec3& point,
                                                   glm::quat& rotation);
    // True for neighbours in the four directions.
    [[nodiscard]] static bool IsNear(const glm::ivec2& p1, const glm::ivec2& p2);
    // Where currentValue lies between min and max, clamped to [0, 1]. With max equal to min it
    // steps: 1 from max on, 0 below.
    [[nodiscard]] static float GetLerpDelta(float currentValue, float minValue, float maxValue);

    // ---- Texts ----

    // "<color=#RRGGBBAA>text</color>", channels clamped to [0, 1] and rounded to 0..255.
    [[nodiscard]] static std::string AddColor(std::string_view text, const glm::vec4& color);
    // fStr with {0} whole minutes, {1} seconds and {2} milliseconds of time in seconds
    // ("{0:00}:{1:00}" of 299.5 gives 04:59).
    [[nodiscard]] static std::string AsTime(float time, std::string_view fStr);
    // "1d:3h" from a day on, "2m:5s" below an hour, else "4h:30m"; no leading zeros.
    [[nodiscard]] static std::string FormatTime(std::chrono::milliseconds ts);
    // defaultValue for ""; otherwise a whole number with optional sign and surrounding spaces.
    // Throws std::invalid_argument for other text and std::out_of_range beyond 32 bits.
    [[nodiscard]] static int ToInt(std::string_view s, int defaultValue);

    // ---- Lists ----

    // Appends each element of range the list does not hold yet, in order.
    template <class T, class Range>
    static void AddRangeWithoutMatches(std::vector<T>& list, const Range& range) {
        for (const auto& item : range) {
            if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
        }
    }

    template <class Seq>
    [[nodiscard]] static auto Copy(const Seq& temp) {
        using T = std::remove_cvref_t<decltype(*std::begin(temp))>;
        return std::vector<T>(std::begin(temp), std::end(temp));
    }

    // list[index] when index is below the count, else the last element. Throws
    // std::out_of_range for an empty list or a negative index.
    template <class T>
    [[nodiscard]] static const T& GetCurrentOrLast(const std::vector<T>& list, int index) {
        if (index < 0 || list.empty()) {
            throw std::out_of_range("GetCurrentOrLast needs a list and an index of 0 or more");
        }
        return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : list.back();
    }

    template <class T>
    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }

    // The element after item's first occurrence; the first element when item is absent; null
    // after the last element and for an empty list.
    template <class T>
    [[nodiscard]] static const T* Next(const std::vector<T>& temp, const T& item) {
        const auto it = std::find(temp.begin(), temp.end(), item);
        const auto next = it == temp.end() ? temp.begin() : std::next(it);
        return next == temp.end() ? nullptr : &*next;
    }

    // index + 1, wrapping to 0 at the end.
    template <class T>
    [[nodiscard]] static int NextIndex(const std::vector<T>& temp, int index) {
        return index + 1 < static_cast<int>(temp.size()) ? index + 1 : 0;
    }

    // Removes the first occurrence of each element of toRemove, in order.
    template <class T, class Range>
    static void RemoveRange(std::vector<T>& list, const Range& toRemove) {
        for (const auto& item : toRemove) {
            const auto it = std::find(list.begin(), list.end(), item);
            if (it != list.end()) list.erase(it);
        }
    }

    // The first max(N, 1) elements of source that pass predicate, in order.
    template <class T, class Predicate>
    [[nodiscard]] static std::vector<T> TakeWhere(const std::vector<T>& source, Predicate predicate, int n) {
        const size_t limit = static_cast<size_t>(std::max(n, 1));
        std::vector<T> taken;
        for (const T& item : source) {
            if (!std::invoke(predicate, item)) continue;
            taken.push_back(item);
            if (taken.size() >= limit) break;
        }
        return taken;
    }

    // The same found lazily: the source is read only as far as the walk needs and must outlive
    // the sequence.
    template <std::ranges::viewable_range Range, class Predicate>
        requires(!Detail::IsVector<std::remove_cvref_t<Range>>::value)
    [[nodiscard]] static auto TakeWhere(Range&& source, Predicate predicate, int n) {
        using Source = std::views::all_t<Range>;
        return TakeWhereSequence<Source, Predicate>(std::views::all(std::forward<Range>(source)),
                                                    std::move(predicate), static_cast<size_t>(std::max(n, 1)));
    }
};

template <class T>
std::vector<T*> Helper::FindOfType(const engine::scene::SceneManager& scenes) {
    return scenes.FindComponents<T>(true);
}

} // namespace Common::Utils
