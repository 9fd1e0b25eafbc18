#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::core {

namespace detail {
struct SignalSlotBase {
    bool Live = true;
};
struct SignalStateBase {
    virtual ~SignalStateBase() = default;
    int Raising = 0;
    bool HasRemoved = false;
    void Compact() {
        if (Raising == 0 && HasRemoved) DropRemoved();
    }
    virtual void DropRemoved() = 0;
};
} // namespace detail

// One subscription to a signal. Disconnecting twice, or after the signal is gone, does nothing.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalStateBase> state, std::weak_ptr<detail::SignalSlotBase> slot)
        : _state(std::move(state)), _slot(std::move(slot)) {}

    void Disconnect() {
        auto slot = _slot.lock();
        auto state = _state.lock();
        _slot.reset();
        _state.reset();
        if (!slot || !state || !slot->Live) return;
        slot->Live = false;
        state->HasRemoved = true;
        state->Compact();
    }
    [[nodiscard]] bool Connected() const {
        const auto slot = _slot.lock();
        return slot && slot->Live && !_state.expired();
    }

private:
    std::weak_ptr<detail::SignalStateBase> _state;
    std::weak_ptr<detail::SignalSlotBase> _slot;
};

// A connection that ends with its owner: keep it as a member beside the handler it calls.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {} // NOLINT: implicit by design
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    ScopedConnection& operator=(Connection connection) {
        _connection.Disconnect();
        _connection = std::move(connection);
        return *this;
    }
    ~ScopedConnection() { _connection.Disconnect(); }

    void Disconnect() { _connection.Disconnect(); }
    [[nodiscard]] bool Connected() const { return _connection.Connected(); }
    // Gives the connection up without ending it.
    Connection Release() { return std::exchange(_connection, {}); }

private:
    Connection _connection;
};

// Handlers of one event, called in the order they connected. A handler may connect or disconnect
// (itself or others) while the signal is raised: one disconnected then is not called, one connected
// then is called from the next raise on. A signal is not copied: a copy of its owner starts empty.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() { DisconnectAll(); }

    [[nodiscard]] Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->Function = std::move(handler);
        _state->Slots.push_back(slot);
        return Connection(_state, slot);
    }

    void Emit(Args... args) {
        const std::shared_ptr<State> state = _state; // a handler may destroy the signal's owner
        ++state->Raising;
        const std::size_t count = state->Slots.size();
        for (std::size_t i = 0; i < count && i < state->Slots.size(); ++i) {
            const std::shared_ptr<Slot> slot = state->Slots[i]; // the list may grow meanwhile
            if (slot->Live) slot->Function(args...);
        }
        --state->Raising;
        state->Compact();
    }

    void DisconnectAll() {
        if (!_state) return;
        for (auto& slot : _state->Slots) slot->Live = false;
        _state->HasRemoved = true;
        _state->Compact();
    }

    [[nodiscard]] std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& slot : _state->Slots) live += slot->Live ? 1 : 0;
        return live;
    }

private:
    struct Slot : detail::SignalSlotBase {
        Handler Function;
    };
    struct State : detail::SignalStateBase {
        std::vector<std::shared_ptr<Slot>> Slots;
        void DropRemoved() override {
            std::erase_if(Slots, [](const std::shared_ptr<Slot>& slot) { return !slot->Live; });
            HasRemoved = false;
        }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine::core
