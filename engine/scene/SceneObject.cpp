#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine::scene {

SceneObject::SceneObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(std::make_unique<Transform>()) {
    _transform->_object = this;
}

// Children go before their parent's components, mirroring the order they were built in.
SceneObject::~SceneObject() {
    _children.clear();
    _components.clear();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::invalid_argument("Layer " + std::to_string(layer) + " of " + _name + " is outside 0..31");
    }
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveTree();
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = _scene->CreateSleepingObject(std::move(name), this);
    if (_awoken) child.WakeTree();
    return child;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = _parent; o != nullptr; o = o->_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
        throw std::invalid_argument("Object " + _name + " can't be parented under itself or its descendants");
    }
    const glm::vec3 position = _transform->GetPosition();
    const glm::quat rotation = _transform->GetRotation();
    const glm::vec3 scale = _transform->GetLossyScale();

    ++_structureEpoch;
    auto self = DetachFromOwner();
    Scene& target = parent != nullptr ? *parent->_scene : *_scene;
    if (&target != _scene) MoveToScene(target);
    _parent = parent;
    (parent != nullptr ? parent->_children : target._objects).push_back(std::move(self));

    if (worldPositionStays) {
        _transform->SetPositionAndRotation(position, rotation);
        const glm::vec3 parentScale = parent != nullptr ? parent->_transform->GetLossyScale() : glm::vec3(1.0F);
        glm::vec3 local = _transform->GetLocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0.0F) local[axis] = scale[axis] / parentScale[axis];
        }
        _transform->SetLocalScale(local);
    }
    if (!_awoken && (parent != nullptr ? parent->_awoken : target._awoken)) WakeTree();
    RefreshActiveTree();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent != nullptr ? _parent->_children : _scene->_objects;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& siblings = Siblings();
    // From the back: children are usually taken off last first, which then costs nothing.
    const auto it = std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& o) { return o.get() == this; });
    if (it == siblings.rend()) throw std::logic_error("Object " + _name + " is not held by its parent or scene");
    auto self = std::move(*it);
    siblings.erase(std::next(it).base());
    _parent = nullptr;
    return self;
}

void SceneObject::DetachAll(std::span<SceneObject* const> objects) {
    ++_structureEpoch;
    std::vector<SceneObject*> parents;
    size_t count = 0;
    for (SceneObject* object : objects) {
        if (object->_parent == nullptr || object->_detachSlot != kNoDetachSlot) continue;
        object->_detachSlot = count++;
        SceneObject* parent = object->_parent;
        if (!parent->_sweepPending) {
            parent->_sweepPending = true;
            parents.push_back(parent);
        }
    }
    // One sweep over each parent's children takes out all of its leaving ones.
    std::vector<std::unique_ptr<SceneObject>> lifted(count);
    for (SceneObject* parent : parents) {
        parent->_sweepPending = false;
        for (auto& child : parent->_children) {
            if (child->_detachSlot != kNoDetachSlot) lifted[child->_detachSlot] = std::move(child);
        }
        std::erase(parent->_children, nullptr);
    }
    // Then each becomes a root in the order given, as SetParent(nullptr, false) would make it.
    for (auto& owned : lifted) {
        SceneObject& object = *owned;
        object._detachSlot = kNoDetachSlot;
        object._parent = nullptr;
        object._scene->_objects.push_back(std::move(owned));
        if (!object._awoken && object._scene->_awoken) object.WakeTree();
        object.RefreshActiveTree();
    }
}

void SceneObject::MoveToScene(Scene& scene) {
    ForEachInTree([&scene](SceneObject& o) {
        o._scene->Unregister(o);
        o._scene = &scene;
        scene.Register(o);
        if (o._destroyPending) scene.QueueDestroy(o);
    });
}

void SceneObject::CopySettingsFrom(const SceneObject& original) {
    _tag = original._tag;
    _layer = original._layer;
    _activeSelf = original._activeSelf;
    _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    _transform->SetLocalPosition(original._transform->GetLocalPosition());
    _transform->SetLocalRotation(original._transform->GetLocalRotation());
    _transform->SetLocalScale(original._transform->GetLocalScale());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("A null component can't be added to " + _name);
    ++_structureEpoch;
    _lookups.clear();
    _idleHooks = 0;
    component->_object = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    if (_awoken) {
        ref._awoken = true;
        ref.Awake();
        SyncEnabled(ref);
    }
    return ref;
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == _transform.get()) throw std::invalid_argument("The transform of " + _name + " can't be removed");
    const auto it = std::find_if(_components.begin(), _components.end(),
                                 [&component](const auto& c) { return c.get() == &component; });
    if (it == _components.end()) throw std::invalid_argument("The component is not on " + _name);
    const auto index = static_cast<size_t>(it - _components.begin());
    auto owned = std::move(*it);
    _components.erase(it);
    _lookups.clear();
    ++_structureEpoch;
    // Unsigned wrap-around is intended: the loop's increment brings the cursor back to 0.
    if (_iterating && index <= _cursor) --_cursor;
    if (owned->_awoken) {
        if (owned->_enableNotified) {
            owned->_enableNotified = false;
            owned->OnDisable();
        }
        owned->OnDestroy();
    }
    owned->_life.reset();
    _scene->Bury(std::move(owned));
}

void SceneObject::Destroy() { MarkDestroyTree(); }

void SceneObject::MarkDestroyTree() {
    if (!_destroyPending) {
        _destroyPending = true;
        _scene->QueueDestroy(*this);
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->MarkDestroyTree();
}

void SceneObject::TearDownTree() {
    for (size_t i = _children.size(); i-- > 0;) _children[i]->TearDownTree();
    TearDownComponents();
}

void SceneObject::TearDownComponents() {
    if (_tornDown) return;
    _tornDown = true;
    ++_structureEpoch;
    for (size_t i = _components.size(); i-- > 0;) {
        // A hook may have removed components below this index.
        if (i >= _components.size()) continue;
        Component& c = *_components[i];
        if (!c._awoken) continue;
        if (c._enableNotified) {
            c._enableNotified = false;
            c.OnDisable();
        }
        c.OnDestroy();
    }
}

void SceneObject::AwakeAll() {
    if (_awoken) return;
    _awoken = true;
    // Index loops: a hook may add components to its own object.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._awoken) continue;
        c._awoken = true;
        c.Awake();
    }
    for (size_t i = 0; i < _components.size(); ++i) SyncEnabled(*_components[i]);
}

void SceneObject::WakeTree() {
    AwakeAll();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->WakeTree();
}

void SceneObject::RefreshActiveTree() {
    const bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    for (size_t i = 0; i < _components.size(); ++i) SyncEnabled(*_components[i]);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveTree();
}

void SceneObject::SyncEnabled(Component& component) {
    if (!component._life || !component._awoken) return;
    const bool should = component._enabled && _activeInHierarchy && !_tornDown;
    if (should && !component._enableNotified) {
        component._enableNotified = true;
        component.OnEnable();
    } else if (!should && component._enableNotified) {
        component._enableNotified = false;
        component.OnDisable();
    }
}

// A component whose class leaves a hook as it is marks it idle on its first call (see Component);
// an object all of whose components are idle for a hook is skipped for it from then on. The scene's
// walk has checked TakesHook before the call.
template <class Call>
void SceneObject::RunHook(std::uint8_t bit, Call call) {
    _iterating = true;
    bool idle = true;
    for (_cursor = 0; _cursor < _components.size(); ++_cursor) {
        if (!_activeInHierarchy || _destroyPending) {
            idle = false;
            break;
        }
        Component& c = *_components[_cursor];
        if ((c._idleHooks & bit) != 0) continue;
        idle = false;
        if (c._enabled) call(c);
    }
    _iterating = false;
    if (idle) _idleHooks |= bit;
}

void SceneObject::UpdateAll() {
    RunHook(Component::kUpdateBit, [this](Component& c) {
        if (!c._awoken) return;
        if (!c._started) {
            c._started = true;
            c.Start();
            if (!c._life || !c._enabled || !_activeInHierarchy) return;
        }
        c.Update();
    });
}

void SceneObject::LateUpdateAll() {
    RunHook(Component::kLateUpdateBit, [](Component& c) {
        if (c._started) c.LateUpdate();
    });
}

void SceneObject::FixedUpdateAll() {
    RunHook(Component::kFixedUpdateBit, [](Component& c) {
        if (c._started) c.FixedUpdate();
    });
}

} // namespace engine::scene
