#pragma once
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace Infrastructure {

// Runs routines that wait across frames; they outlive every scene switch.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) = 0;
    virtual void StopCoroutine(engine::core::RoutineHandle handle) = 0;
};

} // namespace Infrastructure
