#pragma once
#include "engine/di/BindError.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Interfaces.h"
#include "engine/di/ResolveError.h"
#include "engine/di/TypeName.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::di {

// Holds the services of one scope (the project, or one scene as a child of the project), builds each
// bound service once with its declared Deps, and drives the frame callbacks of those that take them.
// A child must not outlive its parent.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    Container(Container&&) = delete;
    Container& operator=(Container&&) = delete;

    [[nodiscard]] std::unique_ptr<Container> CreateChild();
    [[nodiscard]] Container* GetParent() const { return _parent; }

    // Own type only; built on first request; no callbacks even if T implements them.
    template <class T>
    void Bind() {
        CheckBindable<T>();
        AddBinding(MakeBuilt<T, false>(), {KeyOf<T, T>()});
    }

    // Under T and every type in T::Interfaces; built at Start when T takes a callback.
    template <class T>
    void BindInterfacesAndSelf() {
        CheckBindable<T>();
        std::vector<Key> keys{KeyOf<T, T>()};
        if constexpr (requires { typename T::Interfaces; }) AppendInterfaceKeys<T>(keys, typename T::Interfaces{});
        auto binding = MakeBuilt<T, true>();
        binding->TakesCallbacks = StaticallyTakesCallbacks<T>();
        AddBinding(std::move(binding), std::move(keys));
    }

    // Under I only, made as Impl; no callbacks.
    template <class I, class Impl>
    void BindInterfaceTo() {
        static_assert(std::is_base_of_v<I, Impl>, "BindInterfaceTo<I, Impl>: Impl must derive from I");
        CheckBindable<Impl>();
        AddBinding(MakeBuilt<Impl, false>(), {KeyOf<I, Impl>()});
    }

    // An existing object, not owned, under the listed interfaces only; its callbacks are called.
    template <class... Is, class T>
    void BindInstanceInterfaces(T& instance) {
        static_assert(sizeof...(Is) > 0, "BindInstanceInterfaces needs at least one interface");
        static_assert((std::is_base_of_v<Is, T> && ...), "BindInstanceInterfaces: the instance must derive from every listed interface");
        auto binding = MakeInstance<T>(instance);
        binding->Callbacks = HooksOf(&instance);
        binding->TakesCallbacks = binding->Callbacks.Any();
        AddBinding(std::move(binding), {KeyOf<Is, T>()...});
    }

    // An existing object, not owned, own type only; no callbacks.
    template <class T>
    void BindInstance(T& instance) {
        AddBinding(MakeInstance<T>(instance), {KeyOf<T, T>()});
    }

    // An existing object handed over to the container, own type only; no callbacks.
    template <class T>
    void BindInstance(std::unique_ptr<T> instance) {
        if (!instance) throw BindError("BindInstance got an empty pointer for " + TypeName<T>());
        auto binding = MakeInstance<T>(*instance);
        binding->Owned = Owner(instance.release(), &Delete<T>);
        AddBinding(std::move(binding), {KeyOf<T, T>()});
    }

    // The single instance bound under T here or in a parent; built on first request.
    template <class T>
    [[nodiscard]] T& Resolve() {
        if constexpr (std::is_same_v<T, Container>) {
            return *this;
        } else {
            return *static_cast<T*>(ResolveKey(typeid(T), TypeName<T>(), true));
        }
    }

    // Like Resolve, but nullptr when nothing is bound under T anywhere in the chain.
    template <class T>
    [[nodiscard]] T* TryResolve() {
        if constexpr (std::is_same_v<T, Container>) {
            return this;
        } else {
            return static_cast<T*>(ResolveKey(typeid(T), TypeName<T>(), false));
        }
    }

    // Whether T is bound here or in a parent.
    template <class T>
    [[nodiscard]] bool HasBinding() const {
        if constexpr (std::is_same_v<T, Container>) {
            return true;
        } else {
            return HasKey(typeid(T));
        }
    }

    // A new object each call with its Deps resolved from this container; not kept, no callbacks.
    template <class T>
    [[nodiscard]] std::unique_ptr<T> Instantiate() {
        ChainGuard guard(Root()._chain, TypeName<T>(), nullptr);
        return Construct<T>();
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> InstantiateShared() {
        return std::shared_ptr<T>(Instantiate<T>());
    }

    // Builds, in binding order, every binding that takes a callback, then calls every Initialize.
    // Bindings added after Start get frame callbacks once built, but no Initialize.
    void Start();
    // Frame callbacks of this container's own bindings, in binding order; nothing before Start.
    void Tick();
    void LateTick();
    void FixedTick();
    enum class Callback { Initialize, Tick, LateTick, FixedTick, Dispose };
    // Type names of this container's own bindings that take the callback, in binding order (the
    // order of the calls; Dispose goes in reverse). Complete once the container has started.
    [[nodiscard]] std::vector<std::string> CallbackOrder(Callback callback) const;

    // Dispose callbacks in reverse binding order, then destroys owned objects newest first.
    // Safe to call twice. A throwing Dispose does not stop the others; the first error is rethrown.
    void Dispose();

private:
    enum class State { Installing, Started, Disposing, Disposed };

    using Owner = std::unique_ptr<void, void (*)(void*)>;
    using Caster = void* (*)(void*);

    struct CallbackHooks {
        IInitializable* Initializable = nullptr;
        ITickable* Tickable = nullptr;
        ILateTickable* LateTickable = nullptr;
        IFixedTickable* FixedTickable = nullptr;
        IDisposable* Disposable = nullptr;

        [[nodiscard]] bool Any() const {
            return Initializable || Tickable || LateTickable || FixedTickable || Disposable;
        }
    };

    struct Binding;
    using Builder = void (*)(Container& scope, Binding& binding);

    struct Binding {
        std::string Name;
        void* Object = nullptr;
        Owner Owned{nullptr, nullptr};
        Builder Build = nullptr;
        bool TakesCallbacks = false;
        CallbackHooks Callbacks;
    };

    struct Key {
        std::type_index Type;
        const std::string* Name;
        Caster Cast;
    };

    struct Entry {
        Binding* Target;
        Caster Cast;
    };

    // One step of the service chain being built, newest on top; shared by a whole container tree.
    struct ChainFrame {
        const std::string* Name;
        const Binding* Source;
        const ChainFrame* Previous;
    };

    class ChainGuard {
    public:
        ChainGuard(const ChainFrame*& top, const std::string& name, const Binding* source)
            : _top(top), _frame{&name, source, top} {
            _top = &_frame;
        }
        ~ChainGuard() { _top = _frame.Previous; }
        ChainGuard(const ChainGuard&) = delete;
        ChainGuard& operator=(const ChainGuard&) = delete;

    private:
        const ChainFrame*& _top;
        ChainFrame _frame;
    };

    template <class T>
    static void Delete(void* object) {
        delete static_cast<T*>(object);
    }

    template <class C, class T>
    static C* HookOf(T* object) {
        if constexpr (std::is_base_of_v<C, T>) {
            return object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<C*>(object);
        } else {
            return nullptr;
        }
    }

    template <class T>
    static CallbackHooks HooksOf(T* object) {
        return CallbackHooks{HookOf<IInitializable>(object), HookOf<ITickable>(object), HookOf<ILateTickable>(object),
                     HookOf<IFixedTickable>(object), HookOf<IDisposable>(object)};
    }

    template <class T>
    static constexpr bool StaticallyTakesCallbacks() {
        return std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
               std::is_base_of_v<ILateTickable, T> || std::is_base_of_v<IFixedTickable, T> ||
               std::is_base_of_v<IDisposable, T>;
    }

    template <class I, class T>
    static Key KeyOf() {
        static_assert(!std::is_same_v<I, Container>, "The container is always available as a dependency; do not bind it");
        return Key{typeid(I), &TypeName<I>(), [](void* object) -> void* {
                       return static_cast<I*>(static_cast<T*>(object));
                   }};
    }

    template <class T, class... Is>
    static void AppendInterfaceKeys(std::vector<Key>& keys, Interfaces<Is...>) {
        static_assert((std::is_base_of_v<Is, T> && ...), "Every type in T::Interfaces must be a base of T");
        (keys.push_back(KeyOf<Is, T>()), ...);
    }

    template <class T, class... Ds>
    static constexpr bool ConstructibleFrom(Deps<Ds...> /*deps*/) {
        return std::is_constructible_v<T, Ds&...>;
    }

    template <class T>
    static void CheckBindable() {
        static_assert(!std::is_abstract_v<T>, "A bound type must be concrete; bind an interface with BindInterfaceTo");
        if constexpr (requires { typename T::Deps; }) {
            static_assert(ConstructibleFrom<T>(typename T::Deps{}),
                          "T must be constructible from references to every type in T::Deps, in order");
        } else {
            static_assert(std::is_default_constructible_v<T>, "A type without Deps must be default-constructible");
        }
    }

    template <class D>
    D& ResolveDependency() {
        if constexpr (std::is_same_v<D, Container>) {
            return *this;
        } else {
            return *static_cast<D*>(ResolveKey(typeid(D), TypeName<D>(), true));
        }
    }

    template <class T, class... Ds>
    std::unique_ptr<T> ConstructWith(Deps<Ds...>) {
        // Braced initialisation resolves the dependencies left to right, so chains read in Deps order.
        std::tuple<Ds&...> dependencies{ResolveDependency<Ds>()...};
        return std::apply([](Ds&... deps) { return std::make_unique<T>(deps...); }, dependencies);
    }

    template <class T>
    std::unique_ptr<T> Construct() {
        CheckBindable<T>();
        if constexpr (requires { typename T::Deps; }) {
            if constexpr (ConstructibleFrom<T>(typename T::Deps{})) return ConstructWith<T>(typename T::Deps{});
            else return nullptr;
        } else if constexpr (std::is_default_constructible_v<T>) {
            return std::make_unique<T>();
        } else {
            return nullptr;
        }
    }

    template <class T, bool WithCallbacks>
    static void BuildInto(Container& scope, Binding& binding) {
        std::unique_ptr<T> object = scope.Construct<T>();
        if constexpr (WithCallbacks) binding.Callbacks = HooksOf(object.get());
        binding.Object = object.get();
        binding.Owned = Owner(object.release(), &Delete<T>);
    }

    template <class T, bool WithCallbacks>
    static std::unique_ptr<Binding> MakeBuilt() {
        auto binding = std::make_unique<Binding>();
        binding->Name = TypeName<T>();
        binding->Build = &BuildInto<T, WithCallbacks>;
        return binding;
    }

    template <class T>
    static std::unique_ptr<Binding> MakeInstance(T& instance) {
        auto binding = std::make_unique<Binding>();
        binding->Name = TypeName<T>();
        binding->Object = &instance;
        return binding;
    }

    void AddBinding(std::unique_ptr<Binding> binding, std::vector<Key> keys);
    // The object bound under the type, cast to it; builds it in the container that holds the binding.
    void* ResolveKey(std::type_index type, const std::string& name, bool required);
    [[nodiscard]] bool HasKey(std::type_index type) const;
    void EnsureBuilt(Binding& binding);
    [[nodiscard]] Container& Root();
    [[noreturn]] void ThrowMissing(const std::string& name) const;
    [[noreturn]] void ThrowCycle(const Binding& binding) const;

    Container* _parent;
    State _state = State::Installing;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, Entry> _entries;
    std::vector<Binding*> _owned;
    const ChainFrame* _chain = nullptr;
};

} // namespace engine::di
