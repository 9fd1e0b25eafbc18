#pragma once
#include "engine/scene/Scene.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::scene {

class SceneManager;
class Transform;

// Which component of one instance stands for which component of its stored prototype.
class TemplateCopy {
public:
    // The instance's counterpart of a prototype component (transforms included); null for one
    // outside the prototype.
    [[nodiscard]] Component* CopyOf(const Component* original) const;
    template <class T>
    [[nodiscard]] T* CopyOf(const T* original) const {
        return static_cast<T*>(CopyOf(static_cast<const Component*>(original)));
    }

private:
    friend class TemplateRegistry;
    std::unordered_map<const Component*, Component*> _copies;
};

// A component that links to another part of its prototype: a copy of it points its link at the
// instance's own counterpart. Called on every such component of a new instance before it wakes;
// it must not add or remove objects or components.
class ITemplateLinked {
public:
    virtual ~ITemplateLinked() = default;
    virtual void LinkCopy(const TemplateCopy& copy) = 0;
};

// Fills a new, not yet awoken root object (named after the template) with its components and children.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// Object templates by name. A template is either a builder, run for every instance, or a stored
// prototype tree, deep-copied for every instance (its components must implement Component::Clone;
// links inside the tree are carried over through ITemplateLinked).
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
    static void LinkCopies(const SceneObject& prototype, SceneObject& root);

    SceneManager* _scenes;
    std::unique_ptr<Scene> _storage;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace engine::scene
