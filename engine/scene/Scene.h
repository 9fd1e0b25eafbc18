#pragma once
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::scene {

// A loaded scene: its objects in creation order.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const { return _name; }

    // New object; awoken at once when the scene has already been awoken.
    SceneObject& CreateObject(std::string name);
    [[nodiscard]] SceneObject* FindObject(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& GetObjects() const { return _objects; }

    // Every component of type T on the scene's objects, in object then component order.
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : _objects) {
            if (!includeInactive && !object->IsActive()) continue;
            for (const auto& c : object->GetComponents()) {
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
            }
        }
        return found;
    }

    void Awake();
    // Hands a root object over to another scene (objects kept across scene loads).
    [[nodiscard]] std::unique_ptr<SceneObject> ReleaseObject(SceneObject& object);
    void AdoptObject(std::unique_ptr<SceneObject> object);
    // Frame hooks of the active objects' components, in object then component order.
    void Update();
    void LateUpdate();
    void FixedUpdate();
    // Runs every component's destroy hook, newest object first; idempotent.
    void Unload();

private:
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    bool _awoken = false;
    bool _unloaded = false;
};

} // namespace engine::scene
