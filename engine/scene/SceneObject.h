#pragma once
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::scene {

class Scene;

// A named object of a scene holding components in the order they were added.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] Scene& GetScene() const { return *_scene; }
    [[nodiscard]] bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Adds a component; it is awoken at once when the scene has already been awoken.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->_object = this;
        _components.push_back(std::move(component));
        if (_awoken) ref.Awake();
        return ref;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

private:
    friend class Scene;
    void SetScene(Scene& scene) { _scene = &scene; }
    void AwakeAll();
    void UpdateAll();
    void LateUpdateAll();
    void FixedUpdateAll();
    void DestroyAll();

    Scene* _scene;
    std::string _name;
    bool _active = true;
    bool _awoken = false;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace engine::scene
