#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine::scene {

class SceneObject;
class Transform;

// A behaviour attached to a scene object. Hooks run on the main thread.
// Lifecycle: Awake once when the scene is (or already was) awake, whether or not the object is
// active; OnEnable/OnDisable whenever the component starts or stops being enabled on an object
// active in the hierarchy; Start once before its first Update; OnDestroy once when it goes.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    // Called once before the first Update.
    virtual void Start() {}
    // Per frame, after the scene containers' ticks; only while enabled and active in the hierarchy.
    // These bodies run only for a class that leaves the hook as it is: they mark it idle so the
    // frame walk stops calling it. An override must not call them.
    virtual void Update() { _idleHooks |= kUpdateBit; }
    virtual void LateUpdate() { _idleHooks |= kLateUpdateBit; }
    virtual void FixedUpdate() { _idleHooks |= kFixedUpdateBit; }
    virtual void OnDisable() {}
    // Called once before the component goes away (object destroyed, component removed, scene unloaded).
    virtual void OnDestroy() {}

    // A copy of this component's settings for instantiating a stored template; null when the type
    // can't be copied (the default). Types that can be copied usually return make_unique<T>(*this).
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    [[nodiscard]] SceneObject& GetObject() const { return *_object; }
    // False only while the component has not been added to an object yet.
    [[nodiscard]] bool HasObject() const { return _object != nullptr; }
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    // A disabled component gets no Update, LateUpdate or FixedUpdate; OnEnable/OnDisable follow.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

protected:
    // Copies the settings only: the copy belongs to no object yet and has a life of its own.
    Component(const Component& other) : _enabled(other._enabled) {}

    static constexpr std::uint8_t kUpdateBit = 1;
    static constexpr std::uint8_t kLateUpdateBit = 2;
    static constexpr std::uint8_t kFixedUpdateBit = 4;

private:
    friend class SceneObject;
    friend class Scene;
    template <class>
    friend class Handle;

    SceneObject* _object = nullptr;
    std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;
    std::uint8_t _idleHooks = 0;
};

} // namespace engine::scene
