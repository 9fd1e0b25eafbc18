#pragma once
#include <memory>
#include <string>

namespace engine::di {
class Container;
}

namespace Common::Tutorials {

// One step of a running tutorial: what the player is asked to do and how to tell it is done.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;
    // Whether the step can be current right now; a later step that stops being available sends the
    // sequence back.
    [[nodiscard]] virtual bool IsAvailable() { return true; }
    // Polled every frame while the step is current.
    [[nodiscard]] virtual bool IsCompleted() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Called on every step when its sequence is dropped.
    virtual void Clear() {}
};

// The tuning of one step, held in a sequence's data by "$type".
class TutorialStepData {
public:
    virtual ~TutorialStepData() = default;
    // A new step that takes what it needs from the scene's container; null when it cannot be made.
    [[nodiscard]] virtual std::unique_ptr<TutorialStep> CreateLogic(engine::di::Container& container) const = 0;
};

// The step's class name without its namespaces ("PickUpFigureStep"), for the debug lines.
[[nodiscard]] std::string StepKindName(const TutorialStep& step);

} // namespace Common::Tutorials
