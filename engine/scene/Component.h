#pragma once
#include <string>

namespace engine::scene {

class SceneObject;

// A behaviour attached to a scene object. Hooks run on the main thread.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Called once when the object's scene has been built (or at once for objects made later).
    virtual void Awake() {}
    // Called once before the first Update.
    virtual void Start() {}
    // Per frame, after the scene containers' ticks; only while the object is active.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Called once before the object goes away with its scene.
    virtual void OnDestroy() {}

    [[nodiscard]] SceneObject& GetObject() const { return *_object; }

private:
    friend class SceneObject;
    SceneObject* _object = nullptr;
    bool _started = false;
};

} // namespace engine::scene
