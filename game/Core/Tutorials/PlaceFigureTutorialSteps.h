#pragma once
#include "Common/Tutorials/TutorialStep.h"

#include <memory>

namespace engine::ecs {
class World;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}

namespace Core::Tutorials {

class PlaceFigureTutorialService;

// First step of the first board: the hand shows until the player picks a figure up.
class PickUpFigureStep final : public Common::Tutorials::TutorialStep {
public:
    PickUpFigureStep(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                     PlaceFigureTutorialService& placeFigureTutorialService)
        : _sharedDataProvider(sharedDataProvider), _placeFigureTutorialService(placeFigureTutorialService) {}

    // A figure is on the board's slots.
    [[nodiscard]] bool IsAvailable() override;
    // A figure is being dragged.
    [[nodiscard]] bool IsCompleted() override;
    void Start() override;
    void Stop() override;

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    PlaceFigureTutorialService& _placeFigureTutorialService;
};

// Second step: holds while the figure is dragged; a drop back in its slot sends the sequence back
// to the hand, a placement on the field completes it.
class PlaceFigureToFieldStep final : public Common::Tutorials::TutorialStep {
public:
    explicit PlaceFigureToFieldStep(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _sharedDataProvider(sharedDataProvider) {}

    [[nodiscard]] bool IsAvailable() override;
    // A figure has just been placed on the field.
    [[nodiscard]] bool IsCompleted() override;
    void Start() override {}
    void Stop() override {}

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

// Tuning of the two steps; they hold no fields.
class PickUpFigure final : public Common::Tutorials::TutorialStepData {
public:
    [[nodiscard]] std::unique_ptr<Common::Tutorials::TutorialStep> CreateLogic(
        engine::di::Container& container) const override;
    template <class V>
    void Fields(V&) {}
};

class PlaceFigureToField final : public Common::Tutorials::TutorialStepData {
public:
    [[nodiscard]] std::unique_ptr<Common::Tutorials::TutorialStep> CreateLogic(
        engine::di::Container& container) const override;
    template <class V>
    void Fields(V&) {}
};

// Makes "PickUpFigure" and "PlaceFigureToField" readable in tuning; before tuning is read.
bool RegisterTutorialStepTypes();

} // namespace Core::Tutorials
