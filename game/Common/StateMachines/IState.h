#pragma once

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

} // namespace Common::StateMachines
