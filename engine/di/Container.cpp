/*
 * Builds services on demand and drives their callbacks and teardown. A lookup walks from the
 * asking container towards the root; the first scope that holds the key builds the object if
 * needed, and its dependencies are looked up the same way from that scope. Services under
 * construction form one linked chain kept at the root, so cycle checks and error messages span
 * scopes. The state gates starting, ticking and building.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace engine::di {

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container() {
    try {
        Dispose();
    } catch (const std::exception& error) {
        // Nobody can catch it from here; say what went wrong rather than end the game.
        std::fprintf(stderr, "A service failed to dispose: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "A service failed to dispose\n");
    }
}

std::unique_ptr<Container> Container::CreateChild() { return std::make_unique<Container>(this); }

void Container::AddBinding(std::unique_ptr<Binding> binding, std::vector<Key> keys) {
    // Check every key first so that a clash leaves the container as it was.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Catches a type listed twice in one call, which _entries cannot show because nothing is
        // inserted until every key has passed.
        const bool repeated = std::any_of(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const Key& earlier) { return earlier.Type == keys[i].Type; });
        if (repeated || _entries.contains(keys[i].Type)) {
            throw BindError(*keys[i].Name + " is already bound in this container");
        }
    }
    // Entries keep the binding's raw address, which stays valid while _bindings grows because the
    // vector holds unique pointers.
    for (const Key& key : keys) _entries.emplace(key.Type, Entry{binding.get(), key.Cast});
    // Objects handed over ready-made join the destruction order now; built ones join in
    // EnsureBuilt.
    if (binding->Owned) _owned.push_back(binding.get());
    _bindings.push_back(std::move(binding));
}

Container& Container::Root() {
    Container* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

bool Container::HasKey(std::type_index type) const {
    for (const Container* scope = this; scope; scope = scope->_parent) {
        if (scope->_entries.contains(type)) return true;
    }
    return false;
}

// The nearest scope wins, so a child's binding hides its parent's binding of the same type.
void* Container::ResolveKey(std::type_index type, const std::string& name, bool required) {
    for (Container* scope = this; scope; scope = scope->_parent) {
        const auto found = scope->_entries.find(type);
        if (found == scope->_entries.end()) continue;
        // A parent's service is built in the parent, from the parent's own bindings.
        scope->EnsureBuilt(*found->second.Target);
        // Object points to the concrete type; the cast adjusts it to the requested base, which may
        // sit at a different address.
        return found->second.Cast(found->second.Target->Object);
    }
    if (!required) return nullptr;
    ThrowMissing(name);
}

void Container::EnsureBuilt(Binding& binding) {
    // Bound instances have Object set from the start, so they return here and need no Build
    // function.
    if (binding.Object) return;
    const ChainFrame*& chain = Root()._chain;
    // A binding found on the chain is still waiting for its own dependencies. Frames from
    // Instantiate have a null Source and never match.
    for (const ChainFrame* frame = chain; frame; frame = frame->Previous) {
        if (frame->Source == &binding) ThrowCycle(binding);
    }
    if (_state == State::Disposing || _state == State::Disposed) {
        throw std::logic_error("Cannot build " + binding.Name + ": its container is disposed");
    }
    // Pushed after the cycle check, otherwise the binding would find itself. The guard also pops
    // the frame when Build throws.
    ChainGuard guard(chain, binding.Name, &binding);
    binding.Build(*this, binding);
    // Added after Build, so dependencies built on the way come first: if A needs B, the list is B,
    // A and A is destroyed first.
    _owned.push_back(&binding);
}

void Container::ThrowMissing(const std::string& name) const {
    std::string message = "No binding for " + name;
    const Container* root = this;
    while (root->_parent) root = root->_parent;
    if (const ChainFrame* frame = root->_chain) {
        message += " (needed by ";
        // If C needs B and B needs the unbound A, this gives "No binding for A (needed by B <-
        // C)".
        for (bool first = true; frame; frame = frame->Previous, first = false) {
            if (!first) message += " <- ";
            message += *frame->Name;
        }
        message += ")";
    }
    throw ResolveError(message);
}

void Container::ThrowCycle(const Binding& binding) const {
    const Container* root = this;
    while (root->_parent) root = root->_parent;
    std::vector<const std::string*> loop;
    // Collects frames back to the repeated binding and leaves out older ones. When X needs A, A
    // needs B and B needs A, the message ends "A -> B -> A", without X.
    for (const ChainFrame* frame = root->_chain; frame; frame = frame->Previous) {
        loop.push_back(frame->Name);
        if (frame->Source == &binding) break;
    }
    std::string message = "Dependency cycle: ";
    for (auto name = loop.rbegin(); name != loop.rend(); ++name) message += **name + " -> ";
    message += binding.Name;
    throw ResolveError(message);
}

void Container::Start() {
    if (_state != State::Installing) throw std::logic_error("Container::Start called more than once");
    // Indexed loops: a service may add bindings while it is built or initialised.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->TakesCallbacks) EnsureBuilt(*_bindings[i]);
    }
    // Set only once all builds succeed; if one throws, Start can be called again and skips what is
    // already built.
    _state = State::Started;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (IInitializable* target = _bindings[i]->Callbacks.Initializable) target->Initialize();
    }
}

std::vector<std::string> Container::CallbackOrder(Callback callback) const {
    std::vector<std::string> names;
    for (const auto& binding : _bindings) {
        // Hooks of built services are filled in by the build, so an unbuilt binding is not listed.
        const CallbackHooks& hooks = binding->Callbacks;
        const bool takes = (callback == Callback::Initialize && hooks.Initializable) ||
                           (callback == Callback::Tick && hooks.Tickable) ||
                           (callback == Callback::LateTick && hooks.LateTickable) ||
                           (callback == Callback::FixedTick && hooks.FixedTickable) ||
                           (callback == Callback::Dispose && hooks.Disposable);
        if (takes) names.push_back(binding->Name);
    }
    return names;
}

void Container::Tick() {
    if (_state != State::Started) return;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (ITickable* target = _bindings[i]->Callbacks.Tickable) target->Tick();
    }
}

void Container::LateTick() {
    if (_state != State::Started) return;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (ILateTickable* target = _bindings[i]->Callbacks.LateTickable) target->LateTick();
    }
}

void Container::FixedTick() {
    if (_state != State::Started) return;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (IFixedTickable* target = _bindings[i]->Callbacks.FixedTickable) target->FixedTick();
    }
}

void Container::Dispose() {
    if (_state == State::Disposing || _state == State::Disposed) return;
    // Set before any callback runs, so a nested Dispose returns at once and no new service can be
    // built.
    _state = State::Disposing;
    std::exception_ptr firstError;
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        IDisposable* target = (*binding)->Callbacks.Disposable;
        if (!target) continue;
        try {
            target->Dispose();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    for (auto& binding : _bindings) binding->Callbacks = {};
    // Newest first, so every object goes before the services it was built from.
    for (auto binding = _owned.rbegin(); binding != _owned.rend(); ++binding) (*binding)->Owned.reset();
    _owned.clear();
    // A later lookup then reaches the state check in EnsureBuilt and throws instead of returning a
    // dangling pointer.
    for (auto& binding : _bindings) binding->Object = nullptr;
    _state = State::Disposed;
    if (firstError) std::rethrow_exception(firstError);
}

} // namespace engine::di
