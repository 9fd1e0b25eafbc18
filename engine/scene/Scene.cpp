/*
 * Owns a scene's object trees and takes them through creation, copying, waking, frame hooks, moves
 * between scenes and destruction. Roots belong to _objects and children to their parents, while
 * _registry is a flat list of raw pointers for searches and hook walks. Unregistering only blanks
 * an entry, so a walk in progress keeps its indexes, and EndFrame closes the gaps after carrying
 * out queued destruction. New objects are built asleep and woken once complete, provided their
 * parent, or the scene for a root, is already awake.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <typeinfo>

namespace engine::scene {

Scene::~Scene() { Unload(); }

SceneObject& Scene::CreateSleepingObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    if (parent != nullptr) {
        ref._parent = parent;
        ref._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
    } else {
        _objects.push_back(std::move(object));
    }
    Register(ref);
    return ref;
}

void Scene::WakeIfDue(SceneObject& object) {
    if (object._parent != nullptr ? object._parent->_awoken : _awoken) object.WakeTree();
}

// Undoes a failed copy. The tree is freed when owned goes out of scope, after its registry entries
// have been blanked.
void Scene::Discard(SceneObject& object) {
    auto owned = object.DetachFromOwner();
    owned->ForEachInTree([this](SceneObject& o) { Unregister(o); });
}

void Scene::Register(SceneObject& object) {
    object._registryIndex = _registry.size();
    _registry.push_back(&object);
}

void Scene::Unregister(SceneObject& object) {
    // The slot must still hold this very object, so a second call, or one after the registry was
    // cleared, changes nothing.
    if (object._registryIndex < _registry.size() && _registry[object._registryIndex] == &object) {
        _registry[object._registryIndex] = nullptr;
        _needsCompact = true;
    }
}

void Scene::Compact() {
    if (!_needsCompact) return;
    _needsCompact = false;
    std::erase(_registry, nullptr);
    // Entries have moved down, and without the new index Unregister would no longer recognise its
    // object.
    for (size_t i = 0; i < _registry.size(); ++i) _registry[i]->_registryIndex = i;
}

SceneObject& Scene::CreateObject(std::string name) {
    SceneObject& object = CreateSleepingObject(std::move(name), nullptr);
    WakeIfDue(object);
    return object;
}

void Scene::CopyTree(const SceneObject& original, SceneObject& copy) {
    // Settings first, so children made below inherit the copy's active state.
    copy.CopySettingsFrom(original);
    for (const auto& component : original.GetComponents()) {
        auto clone = component->Clone();
        // A null clone stops the whole copy; CopySleeping catches the exception and removes what
        // was built so far.
        if (!clone) {
            throw std::logic_error(std::string("Component ") + typeid(*component).name() + " of " +
                                   original.GetName() + " can't be copied");
        }
        copy.AddComponent(std::move(clone));
    }
    for (const auto& child : original.GetChildren()) {
        // The child is attached before it is filled, so the whole copy hangs below its root and
        // can be discarded in one go.
        CopyTree(*child, CreateSleepingObject(child->GetName(), &copy));
    }
}

SceneObject& Scene::CopySleeping(const SceneObject& original, SceneObject* parent) {
    if (parent != nullptr && parent->_scene != this) throw std::invalid_argument("The parent is not in scene " + _name);
    SceneObject& root = CreateSleepingObject(original.GetName(), parent);
    try {
        CopyTree(original, root);
    } catch (...) {
        Discard(root);
        throw;
    }
    return root;
}

SceneObject& Scene::CopyObject(const SceneObject& original, SceneObject* parent) {
    SceneObject& root = CopySleeping(original, parent);
    WakeIfDue(root);
    return root;
}

SceneObject* Scene::FindObject(std::string_view name) const {
    for (SceneObject* object : _registry) {
        // With duplicate names the first in registry order wins, and inactive objects count too.
        if (object != nullptr && object->GetName() == name) return object;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : _registry) {
        if (object == nullptr || object->GetTag() != tag) continue;
        if (includeInactive || object->IsActiveInHierarchy()) found.push_back(object);
    }
    return found;
}

std::vector<SceneObject*> Scene::GetAllObjects() const {
    std::vector<SceneObject*> all;
    all.reserve(_registry.size());
    for (SceneObject* object : _registry) {
        if (object != nullptr) all.push_back(object);
    }
    return all;
}

void Scene::Awake() {
    if (_awoken) return;
    // Set before the walk, so a root created by an Awake hook is woken by its own creation call.
    _awoken = true;
    // Walked by index because hooks may add objects, which can move the vector's storage.
    for (size_t i = 0; i < _registry.size(); ++i) {
        if (SceneObject* object = _registry[i]) object->AwakeAll();
    }
}

// Hands a root over without tearing it down, so the tree can go on living in another scene through
// AdoptObject. A child is refused, since its parent owns it.
std::unique_ptr<SceneObject> Scene::ReleaseObject(SceneObject& object) {
    const auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == _objects.end()) throw std::logic_error("The object is not a root of scene " + _name);
    auto released = std::move(*it);
    _objects.erase(it);
    released->ForEachInTree([this](SceneObject& o) { Unregister(o); });
    return released;
}

void Scene::AdoptObject(std::unique_ptr<SceneObject> object) {
    SceneObject& ref = *object;
    ref._parent = nullptr;
    ref.ForEachInTree([this](SceneObject& o) {
        o._scene = this;
        Register(o);
        // A destruction asked for before the move is queued again here, so this scene's EndFrame
        // sees it as well.
        if (o._destroyPending) QueueDestroy(o);
    });
    _objects.push_back(std::move(object));
    // Waking waits until the tree is registered and owned, so its hooks run in a scene that
    // already knows it.
    WakeIfDue(ref);
    ref.RefreshActiveTree();
}

void Scene::Update() {
    // Index loops: a component may create objects while it is updated.
    for (size_t i = 0; i < _registry.size(); ++i) {
        // The size is read again on each turn, so objects registered during the walk are reached
        // in the same pass. Blanked entries are skipped.
        if (SceneObject* object = _registry[i]; object != nullptr && object->TakesHook(Component::kUpdateBit)) {
            object->UpdateAll();
        }
    }
}

void Scene::LateUpdate() {
    for (size_t i = 0; i < _registry.size(); ++i) {
        if (SceneObject* object = _registry[i]; object != nullptr && object->TakesHook(Component::kLateUpdateBit)) {
            object->LateUpdateAll();
        }
    }
}

void Scene::FixedUpdate() {
    for (size_t i = 0; i < _registry.size(); ++i) {
        if (SceneObject* object = _registry[i]; object != nullptr && object->TakesHook(Component::kFixedUpdateBit)) {
            object->FixedUpdateAll();
        }
    }
}

void Scene::EndFrame() {
    // Destroy hooks may ask for more destruction; it is carried out in the same frame.
    while (!_pendingDestroy.empty()) {
        // Taking the batch out leaves the queue free for requests made by teardown hooks, and the
        // outer loop then picks those up.
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        std::vector<SceneObject*> tops;
        for (const ObjectHandle& handle : batch) {
            // Handles are weak, so an object freed since it was queued reads as null instead of
            // dangling.
            SceneObject* object = handle.Get();
            if (object == nullptr || !object->_destroyPending) continue;
            // It goes with its parent.
            if (object->_parent != nullptr && object->_parent->_destroyPending) continue;
            object->TearDownTree();
            tops.push_back(object);
        }
        // One pass over each sibling list, however many of its objects go: a mass destruction of
        // roots stays linear.
        std::vector<std::unique_ptr<SceneObject>> removed;
        std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
        for (SceneObject* object : tops) {
            // Objects with the same owner share one list, so it is noted once and swept once
            // below.
            auto* list = &object->Siblings();
            if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
        }
        const std::unordered_set<SceneObject*> torn(tops.begin(), tops.end());
        for (auto* list : lists) {
            for (auto& entry : *list) {
                // Ownership moves to removed, so nothing is freed while a sibling list is being
                // walked.
                if (entry && torn.contains(entry.get())) removed.push_back(std::move(entry));
            }
            std::erase(*list, nullptr);
        }
        for (auto& object : removed) {
            object->_parent = nullptr;
            // The object's present scene is used, because an object queued here may have been
            // adopted by another scene since.
            Scene& owner = *object->_scene;
            object->ForEachInTree([&owner](SceneObject& o) { owner.Unregister(o); });
        }
    }
    _removed.clear();
    // Indexes change only now, after the destroy hooks have run.
    Compact();
}

void Scene::Unload() {
    // The destructor calls this too, so an earlier explicit unload must not be repeated.
    if (_unloaded) return;
    _unloaded = true;
    // Goes from the newest entry to the oldest and tears down components before any object is
    // freed, so a teardown can still reach other objects. The bound is tested again because
    // teardown code runs between steps.
    for (size_t i = _registry.size(); i-- > 0;) {
        if (i < _registry.size() && _registry[i] != nullptr) _registry[i]->TearDownComponents();
    }
    _pendingDestroy.clear();
    // The raw pointers go before the objects they name, so Unregister finds no stale entry while
    // the trees are freed.
    _registry.clear();
    _objects.clear();
    _removed.clear();
}

} // namespace engine::scene
