#pragma once
#include "Common/Tutorials/TutorialStep.h"
#include "Core/Conditions/Condition.h"

#include <memory>
#include <vector>

namespace engine::di {
class Container;
}

namespace Common::Tutorials {

class TutorialSequence;
struct TutorialSettings;

// A tutorial as tuning holds it: its steps in order and when to end it at once.
struct TutorialSequenceData {
    // An empty entry is kept: the sequence holds at its place.
    std::vector<std::shared_ptr<TutorialStepData>> Steps;
    // Absent: the sequence never ends early.
    std::shared_ptr<Core::Conditions::Condition> ForceCompleteCondition;

    // A sequence over this data, not set up yet. The data must outlive it: hold it by the pointer.
    [[nodiscard]] static std::unique_ptr<TutorialSequence> CreateLogic(std::shared_ptr<const TutorialSequenceData> data,
                                                                      std::shared_ptr<const TutorialSettings> settings,
                                                                      Core::Conditions::IConditionService& conditionService,
                                                                      engine::di::Container& container);

    template <class V>
    void Fields(V& v) {
        v("Steps", Steps);
        v("ForceCompleteCondition", ForceCompleteCondition);
    }
};

} // namespace Common::Tutorials
