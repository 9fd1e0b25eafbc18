#pragma once
#include <memory>
#include <type_traits>

namespace engine::scene {

class SceneObject;

// A weak reference to a scene object or a component: Get() is null once the target has been
// destroyed (or removed), also after its memory is gone. Never keeps the target alive.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T* target) {
        if (target != nullptr) {
            _target = target;
            _life = target->_life;
        }
    }
    explicit Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : _target(other._target), _life(other._life) {}

    // The target, or null when it is gone or the handle was never set.
    [[nodiscard]] T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was set and its target has gone since.
    [[nodiscard]] bool IsDestroyed() const { return _target != nullptr && _life.expired(); }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they name the same living target, or both name none.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    std::weak_ptr<const bool> _life;
};

using ObjectHandle = Handle<SceneObject>;

} // namespace engine::scene
