#pragma once
#include "engine/scene/Scene.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::scene {

class SceneManager;
class Transform;

// Fills a new, not yet awoken root object (named after the template) with its components and children.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// Object templates by name. A template is either a builder, run for every instance, or a stored
// prototype tree, deep-copied for every instance (its components must implement Component::Clone).
// An instance is built whole, placed, and only then awoken (at once when its scene is awake).
class TemplateRegistry {
public:
    // Instances without a parent or scene go to the scenes' active scene.
    explicit TemplateRegistry(SceneManager* scenes = nullptr);
    ~TemplateRegistry();
    TemplateRegistry(const TemplateRegistry&) = delete;
    TemplateRegistry& operator=(const TemplateRegistry&) = delete;

    // Replaces an earlier template of the same name.
    void Register(std::string name, TemplateBuilder builder);
    // A prototype root to fill; it lives in a scene of the registry's own that is never awoken or updated.
    SceneObject& CreatePrototype(std::string name);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> GetNames() const;

    // A new instance as a root of scene, or as the last child of parent (in the parent's scene). An
    // unknown name throws std::invalid_argument; a builder's exception leaves nothing behind.
    SceneObject& Instantiate(std::string_view name, Scene& scene);
    SceneObject& Instantiate(std::string_view name, Transform* parent = nullptr);
    // The same, at a world position and rotation.
    SceneObject& Instantiate(std::string_view name, Scene& scene, const glm::vec3& position, const glm::quat& rotation);
    SceneObject& Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent = nullptr);

private:
    struct Entry {
        TemplateBuilder Builder;
        SceneObject* Prototype = nullptr;
    };

    SceneObject& Make(std::string_view name, Scene& scene, SceneObject* parent, const glm::vec3* position,
                      const glm::quat* rotation);
    Scene& DefaultScene(Transform* parent) const;
    void DropPrototype(std::string_view name);

    SceneManager* _scenes;
    std::unique_ptr<Scene> _storage;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace engine::scene
