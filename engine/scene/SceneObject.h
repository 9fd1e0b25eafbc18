#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine::scene {

class Scene;

// A named object of a scene: a transform, components in the order they were added, and child
// objects in sibling order (owned by it). Roots are owned by their scene.
class SceneObject {
public:
    static constexpr int LayerCount = 32;

    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    [[nodiscard]] const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Scene& GetScene() const { return *_scene; }
    [[nodiscard]] const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }
    [[nodiscard]] int GetLayer() const { return _layer; }
    // Throws std::invalid_argument outside [0, LayerCount).
    void SetLayer(int layer);

    // The object's own flag (its parents may still hide it).
    [[nodiscard]] bool IsActive() const { return _activeSelf; }
    [[nodiscard]] bool IsActiveSelf() const { return _activeSelf; }
    // Active itself and every parent active.
    [[nodiscard]] bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() const { return *_transform; }

    [[nodiscard]] SceneObject* GetParent() const { return _parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& GetChildren() const { return _children; }
    // A new last child; awoken at once when this object is.
    SceneObject& CreateChild(std::string name);
    // See Transform::SetParent.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // What SetParent(nullptr, false) on each object in turn does (each becomes the last root of
    // its scene, keeping its local pose), with one pass over each sibling list however many of its
    // objects leave, so lifting every child of a large parent stays linear. Roots are left as
    // they are; an object listed twice is lifted once.
    static void DetachAll(std::span<SceneObject* const> objects);
    [[nodiscard]] bool IsDescendantOf(const SceneObject& ancestor) const;

    // Adds a component; it is awoken at once when the object is, then enabled when active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // Detaches the component at once (no lookup finds it, its handles report it gone, it gets no
    // more hooks) after running OnDisable and OnDestroy; it is freed at the end of the frame so a
    // component may remove itself from its own hook. Throws std::invalid_argument for the
    // transform or a component of another object.
    void RemoveComponent(Component& component);

    // First component of type T (the transform for T = Transform), or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return _transform.get();
        } else {
            // Views look up their neighbours every frame: each type's answer is kept until the
            // object's components change, so a cast over the list is paid once.
            const std::type_info* key = &typeid(T);
            for (const auto& [type, found] : _lookups) {
                if (type == key) return static_cast<T*>(found);
            }
            T* found = nullptr;
            for (const auto& c : _components) {
                if (auto* typed = dynamic_cast<T*>(c.get())) {
                    found = typed;
                    break;
                }
            }
            _lookups.emplace_back(key, const_cast<void*>(static_cast<const void*>(found)));
            return found;
        }
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    // Every component but the transform, in the order added.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    // This object first, then its children depth first in sibling order; objects inactive in the
    // hierarchy (and what is below them) are skipped unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object, then its parents up to the root.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
            if (!includeInactive && !o->_activeInHierarchy) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Destroys the object and its children at the end of the frame (Scene::EndFrame): they get no
    // more frame hooks, then OnDisable/OnDestroy run (children first) and handles report them gone.
    // Idempotent.
    void Destroy();
    [[nodiscard]] bool IsPendingDestroy() const { return _destroyPending; }

    // Changes whenever any object gains or loses a component, changes parent or is torn down, so
    // a lookup up or down a hierarchy can be cached against it.
    [[nodiscard]] static std::uint64_t StructureEpoch() { return _structureEpoch; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    template <class>
    friend class Handle;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        if constexpr (std::is_same_v<T, Transform>) {
            found.push_back(_transform.get());
        } else {
            for (const auto& c : _components) {
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
            }
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        AppendComponents(found);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    template <class F>
    void ForEachInTree(F&& f) {
        f(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(f);
    }

    Component& Attach(std::unique_ptr<Component> component);
    // The list that owns this object: its parent's children or its scene's roots.
    [[nodiscard]] std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    [[nodiscard]] std::unique_ptr<SceneObject> DetachFromOwner();
    void MoveToScene(Scene& scene);
    void CopySettingsFrom(const SceneObject& original);
    void WakeTree();
    void RefreshActiveTree();
    void SyncEnabled(Component& component);
    void MarkDestroyTree();
    void TearDownTree();
    void TearDownComponents();
    void UpdateAll();
    void LateUpdateAll();
    void FixedUpdateAll();
    // Runs call on each enabled component not idle for the hook; marks the object idle when all are.
    template <class Call>
    void RunHook(std::uint8_t bit, Call call);
    // Checked by the scene's walk before the call, so an object with nothing to run costs a load.
    [[nodiscard]] bool TakesHook(std::uint8_t bit) const {
        return _activeInHierarchy && !_destroyPending && (_idleHooks & bit) == 0;
    }
    void AwakeAll();

    static inline std::uint64_t _structureEpoch = 1;

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _awoken = false;
    bool _destroyPending = false;
    bool _tornDown = false;
    std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    // GetComponent's answers by type (null included) since the components last changed.
    mutable std::vector<std::pair<const std::type_info*, void*>> _lookups;
    // Frame hooks (Component's k...Bit) that no component here overrides: the scene's walk skips
    // the object for them.
    std::uint8_t _idleHooks = 0;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    // Position in the scene's update list.
    size_t _registryIndex = 0;
    // While DetachAll runs: the object's place in its order, and whether a parent's list is due a sweep.
    static constexpr size_t kNoDetachSlot = static_cast<size_t>(-1);
    size_t _detachSlot = kNoDetachSlot;
    bool _sweepPending = false;
    // Index of the component a frame hook is running on, so a removal during the loop skips none.
    size_t _cursor = 0;
    bool _iterating = false;
};

} // namespace engine::scene
