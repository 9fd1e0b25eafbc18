#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::scene {

// A loaded scene: its root objects in order (each owning its children) and every object of it,
// roots and children, in the order they were made or brought in (the update order).
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] bool IsAwake() const { return _awoken; }

    // New root object; awoken at once when the scene has already been awoken.
    SceneObject& CreateObject(std::string name);
    // Deep copy of original and its children (components through Component::Clone) as a new root,
    // or under parent; awoken at once when the scene is awake. Throws std::logic_error naming the
    // component when one can't be copied; nothing is left behind then.
    SceneObject& CopyObject(const SceneObject& original, SceneObject* parent = nullptr);

    // First object of that name, roots and children, in creation order.
    [[nodiscard]] SceneObject* FindObject(std::string_view name) const;
    // Objects with the tag in creation order; inactive ones only when asked.
    [[nodiscard]] std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    // Root objects in sibling order.
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& GetObjects() const { return _objects; }
    // Every object, roots and children, in creation order.
    [[nodiscard]] std::vector<SceneObject*> GetAllObjects() const;

    // Every component of type T on the scene's objects, in object (creation) then component order;
    // objects inactive in the hierarchy only when asked.
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (SceneObject* object : _registry) {
            if (object == nullptr || (!includeInactive && !object->IsActiveInHierarchy())) continue;
            object->AppendComponents(found);
        }
        return found;
    }

    void Awake();
    // Hands a root object (with its children) over to another scene (objects kept across loads).
    // Throws std::logic_error when the object is not a root of this scene.
    [[nodiscard]] std::unique_ptr<SceneObject> ReleaseObject(SceneObject& object);
    void AdoptObject(std::unique_ptr<SceneObject> object);
    // Frame hooks of the active objects' enabled components, in object then component order.
    void Update();
    void LateUpdate();
    void FixedUpdate();
    // Carries out the destructions asked this frame (also those asked by the destroy hooks) and
    // frees removed components.
    void EndFrame();
    // Runs every component's disable and destroy hooks, newest object first, and frees every
    // object; idempotent.
    void Unload();

private:
    friend class SceneObject;
    friend class TemplateRegistry;

    // A root (or child) that is not woken until WakeIfDue, so a template can be built whole first.
    SceneObject& CreateSleepingObject(std::string name, SceneObject* parent);
    SceneObject& CopySleeping(const SceneObject& original, SceneObject* parent);
    void CopyTree(const SceneObject& original, SceneObject& copy);
    // Wakes a finished object when its parent (or, for a root, the scene) is awake.
    void WakeIfDue(SceneObject& object);
    // Frees an object that never woke, with its children, without hooks.
    void Discard(SceneObject& object);
    void Register(SceneObject& object);
    void Unregister(SceneObject& object);
    void QueueDestroy(SceneObject& object) { _pendingDestroy.emplace_back(object); }
    void Bury(std::unique_ptr<Component> component) { _removed.push_back(std::move(component)); }
    void Compact();

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    // Every object of the scene; a slot is nulled when its object leaves and compacted at frame end.
    std::vector<SceneObject*> _registry;
    std::vector<ObjectHandle> _pendingDestroy;
    std::vector<std::unique_ptr<Component>> _removed;
    bool _needsCompact = false;
    bool _awoken = false;
    bool _unloaded = false;
};

} // namespace engine::scene
