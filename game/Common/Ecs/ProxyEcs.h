#pragma once
#include "Common/Ecs/AEcsComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Common::Ecs {

// Collectors of the T components below a transform that belong to its entity: the search stops
// at sub-objects that are entities of their own. Results are in visiting order, depth first, in
// child order, inactive objects included.
struct ProxyEcs {
    // The object's own T, then below each sub-object that carries no AEcsComponent.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetComponentsInChildren(const engine::scene::Transform& transform) {
        std::vector<T*> found;
        GetComponentsInChildren(transform, found);
        return found;
    }

    template <class T>
    static void GetComponentsInChildren(const engine::scene::Transform& transform, std::vector<T*>& found) {
        const auto& object = transform.GetObject();
        Append(object, found);
        for (const auto& child : object.GetChildren()) {
            if (child->GetComponent<AEcsComponent>() != nullptr) continue;
            GetComponentsInChildren(child->GetTransform(), found);
        }
    }

    // The object's own T, then for each direct sub-object that carries a MonoEcsComponent its T
    // and, below it, the GetComponentsInChildren rule. Other direct sub-objects are skipped whole.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetMonoEcsComponentsInChildren(const engine::scene::Transform& transform) {
        std::vector<T*> found;
        GetMonoEcsComponentsInChildren(transform, found);
        return found;
    }

    template <class T>
    static void GetMonoEcsComponentsInChildren(const engine::scene::Transform& transform, std::vector<T*>& found) {
        const auto& object = transform.GetObject();
        Append(object, found);
        for (const auto& child : object.GetChildren()) {
            if (child->GetComponent<MonoEcsComponent>() == nullptr) continue;
            Append(*child, found);
            for (const auto& grandChild : child->GetChildren()) {
                if (grandChild->GetComponent<AEcsComponent>() != nullptr) continue;
                GetComponentsInChildren(grandChild->GetTransform(), found);
            }
        }
    }

    // The object's own T, then for each sub-object its T when it has any (and nothing below it),
    // otherwise the same search over its own sub-objects.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetUntilFindingMonoEcsComponentsInChildren(
        const engine::scene::Transform& transform) {
        std::vector<T*> found;
        Append(transform.GetObject(), found);
        for (const auto& child : transform.GetObject().GetChildren()) FindUntilFirst(*child, found);
        return found;
    }

private:
    template <class T>
    static void Append(const engine::scene::SceneObject& object, std::vector<T*>& found) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
    }

    template <class T>
    static void FindUntilFirst(const engine::scene::SceneObject& object, std::vector<T*>& found) {
        const auto before = found.size();
        Append(object, found);
        if (found.size() > before) return;
        for (const auto& child : object.GetChildren()) FindUntilFirst(*child, found);
    }
};

} // namespace Common::Ecs
