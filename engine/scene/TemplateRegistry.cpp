/*
 * Turns a template name into a finished object tree. The registry's prototypes live in a private
 * storage scene while the name map holds plain pointers to them, so the two have to change
 * together. Every Instantiate overload ends in Make, which creates a sleeping root, places it,
 * then runs the builder on it or relinks the prototype's copy, and wakes it last. An exception
 * while placing, building or linking discards the half-built tree.
 */
#include "engine/scene/TemplateRegistry.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <stdexcept>

namespace engine::scene {

namespace {

// The copy has the prototype's shape: the same children and components in the same order.
void MapCopies(const SceneObject& original, SceneObject& copy, std::unordered_map<const Component*, Component*>& map) {
    // GetComponents leaves the transform out, so it is mapped on its own; without this a link to a
    // transform would find no counterpart.
    map.emplace(&original.GetTransform(), &copy.GetTransform());
    const auto& components = original.GetComponents();
    const auto& copies = copy.GetComponents();
    // Pairing goes by index alone: the prototype's component 2 maps to the copy's component 2,
    // whatever their types. The shorter list ends the loop.
    for (size_t i = 0; i < components.size() && i < copies.size(); ++i) {
        map.emplace(components[i].get(), copies[i].get());
    }
    const auto& children = original.GetChildren();
    const auto& copyChildren = copy.GetChildren();
    for (size_t i = 0; i < children.size() && i < copyChildren.size(); ++i) {
        MapCopies(*children[i], *copyChildren[i], map);
    }
}

} // namespace

// A pointer that was never mapped gives null, which is how a LinkCopy can tell that its link leads
// outside the prototype.
Component* TemplateCopy::CopyOf(const Component* original) const {
    const auto it = _copies.find(original);
    return it != _copies.end() ? it->second : nullptr;
}

TemplateRegistry::TemplateRegistry(SceneManager* scenes)
    : _scenes(scenes), _storage(std::make_unique<Scene>("Templates")) {}

// Members go in reverse order: the map with its plain pointers first, then the storage scene that
// owns the prototypes.
TemplateRegistry::~TemplateRegistry() = default;

// The entry's pointer is left as it was, so a caller must overwrite the entry afterwards. Unknown
// names and builder templates have nothing to drop.
void TemplateRegistry::DropPrototype(std::string_view name) {
    const auto it = _entries.find(name);
    if (it == _entries.end() || it->second.Prototype == nullptr) return;
    auto owned = _storage->ReleaseObject(*it->second.Prototype);
    owned.reset();
}

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    // Must come before the assignment, which overwrites the only pointer by which the old
    // prototype can be found in the storage scene.
    DropPrototype(name);
    _entries[std::move(name)] = Entry{std::move(builder), nullptr};
}

SceneObject& TemplateRegistry::CreatePrototype(std::string name) {
    DropPrototype(name);
    SceneObject& root = _storage->CreateObject(name);
    // The builder stays empty; Make tells the two kinds of template apart by whether Prototype is
    // set.
    _entries[std::move(name)] = Entry{{}, &root};
    return root;
}

bool TemplateRegistry::Has(std::string_view name) const { return _entries.find(name) != _entries.end(); }

std::vector<std::string> TemplateRegistry::GetNames() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

Scene& TemplateRegistry::DefaultScene(Transform* parent) const {
    // A parent decides the scene even when another one is active, since a child lives in its
    // parent's scene.
    if (parent != nullptr) return parent->GetObject().GetScene();
    Scene* active = _scenes != nullptr ? _scenes->GetActiveScene() : nullptr;
    if (active == nullptr) throw std::logic_error("A template was instantiated with no parent and no active scene");
    return *active;
}

// Walks the instance and lets each linked component redirect its links. The walk iterates the live
// component and child lists, so LinkCopy must not change them.
void TemplateRegistry::LinkCopies(const SceneObject& prototype, SceneObject& root) {
    TemplateCopy copy;
    bool mapped = false;
    const auto link = [&](SceneObject& object, const auto& self) -> void {
        for (const auto& component : object.GetComponents()) {
            auto* linked = dynamic_cast<ITemplateLinked*>(component.get());
            if (linked == nullptr) continue;
            // The map is built at the first linked component, so a template without links pays for
            // the walk only.
            if (!mapped) {
                MapCopies(prototype, root, copy._copies);
                mapped = true;
            }
            linked->LinkCopy(copy);
        }
        for (const auto& child : object.GetChildren()) self(*child, self);
    };
    link(root, link);
}

SceneObject& TemplateRegistry::Make(std::string_view name, Scene& scene, SceneObject* parent,
                                    const glm::vec3* position, const glm::quat* rotation) {
    const auto it = _entries.find(name);
    if (it == _entries.end()) throw std::invalid_argument("Unknown template: " + std::string(name));
    const Entry& entry = it->second;
    SceneObject& root = entry.Prototype != nullptr ? scene.CopySleeping(*entry.Prototype, parent)
                                                   : scene.CreateSleepingObject(std::string(name), parent);
    try {
        // Position and rotation are passed both or neither, so one check covers the two. Placing
        // comes before the builder so that it can already read the final world pose.
        if (position != nullptr) root.GetTransform().SetPositionAndRotation(*position, *rotation);
        if (entry.Prototype == nullptr) {
            entry.Builder(root);
        } else {
            LinkCopies(*entry.Prototype, root);
        }
    } catch (...) {
        scene.Discard(root);
        throw;
    }
    // Waking comes last so that the components start with their pose, neighbours and links in
    // place.
    scene.WakeIfDue(root);
    return root;
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, Scene& scene) {
    return Make(name, scene, nullptr, nullptr, nullptr);
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, Transform* parent) {
    return Make(name, DefaultScene(parent), parent != nullptr ? &parent->GetObject() : nullptr, nullptr, nullptr);
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, Scene& scene, const glm::vec3& position,
                                           const glm::quat& rotation) {
    return Make(name, scene, nullptr, &position, &rotation);
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                           Transform* parent) {
    return Make(name, DefaultScene(parent), parent != nullptr ? &parent->GetObject() : nullptr, &position, &rotation);
}

} // namespace engine::scene
