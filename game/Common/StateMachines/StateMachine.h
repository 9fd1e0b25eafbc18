#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Common::StateMachines {

// A state that decides itself when to leave.
template <class TStateType>
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    // True, with the next state's key, when the state wants to be left.
    virtual bool ShouldExit(TStateType& nextState) = 0;
};

// A state machine keyed by an enumeration; at most one change per update.
template <class TStateType>
class StateMachine {
    static_assert(std::is_enum_v<TStateType>, "StateMachine is keyed by an enumeration");

public:
    // The first registration of a key stays.
    void AddState(TStateType type, std::unique_ptr<IState<TStateType>> state) { _states.try_emplace(type, std::move(state)); }

    // Nothing for an unregistered key; changing to the current key leaves and re-enters it.
    void ChangeState(TStateType newStateType) {
        const auto it = _states.find(newStateType);
        if (it == _states.end()) return;
        if (_currentState) _currentState->Exit();
        _currentState = it->second.get();
        _currentStateType = newStateType;
        _currentState->Enter();
    }

    // Throws std::logic_error before a first ChangeState: there is no state to run.
    void Update() {
        if (_currentState == nullptr) throw std::logic_error("The state machine was updated before its first state");
        _currentState->Update();
        TStateType next{};
        if (_currentState->ShouldExit(next)) ChangeState(next);
    }

    [[nodiscard]] TStateType CurrentStateType() const { return _currentStateType; }

private:
    IState<TStateType>* _currentState = nullptr;
    std::map<TStateType, std::unique_ptr<IState<TStateType>>> _states;
    TStateType _currentStateType{};
};

} // namespace Common::StateMachines
