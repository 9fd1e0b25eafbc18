/*
 * Answers the tutorial's questions by counting entities in the ECS world, so the steps keep no
 * progress of their own. The first step also switches the hand through PlaceFigureTutorialService,
 * and the data classes create both steps with services resolved from the container.
 */
#include "Core/Tutorials/PlaceFigureTutorialSteps.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Tutorials/PlaceFigureTutorialService.h"

#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/storage/Json.h"
#include "engine/storage/TypeRegistry.h"

namespace Core::Tutorials {
namespace {

using namespace Core::Quadrels;

// True when at least one entity carries all the listed components at once; a resting Figure beside
// some other moving entity does not satisfy the pair.
template <class... Components>
bool AnyHas(Common::Ecs::Shared::SharedDataProvider& provider) {
    return provider.World().Filter<Components...>().End().GetEntitiesCount() > 0;
}

} // namespace

bool PickUpFigureStep::IsAvailable() { return AnyHas<Figure>(_sharedDataProvider); }
bool PickUpFigureStep::IsCompleted() { return AnyHas<Figure, IsMoving>(_sharedDataProvider); }
void PickUpFigureStep::Start() { _placeFigureTutorialService.SetIsShow(true); }
void PickUpFigureStep::Stop() { _placeFigureTutorialService.SetIsShow(false); }

// Completion counts as available too, so the step does not depend on the placed figure still
// carrying IsMoving.
bool PlaceFigureToFieldStep::IsAvailable() { return AnyHas<Figure, IsMoving>(_sharedDataProvider) || IsCompleted(); }
bool PlaceFigureToFieldStep::IsCompleted() { return AnyHas<WasPlaceFigureToField>(_sharedDataProvider); }

std::unique_ptr<Common::Tutorials::TutorialStep> PickUpFigure::CreateLogic(engine::di::Container& container) const {
    return std::make_unique<PickUpFigureStep>(container.Resolve<Common::Ecs::Shared::SharedDataProvider>(),
                                              container.Resolve<PlaceFigureTutorialService>());
}

std::unique_ptr<Common::Tutorials::TutorialStep> PlaceFigureToField::CreateLogic(engine::di::Container& container) const {
    return std::make_unique<PlaceFigureToFieldStep>(container.Resolve<Common::Ecs::Shared::SharedDataProvider>());
}

bool RegisterTutorialStepTypes() {
    using engine::storage::TypeRegistry;
    // The string is the key that tuning uses, so renaming it breaks tuning written with the old
    // name.
    TypeRegistry::Register<Common::Tutorials::TutorialStepData, PickUpFigure>("PickUpFigure");
    TypeRegistry::Register<Common::Tutorials::TutorialStepData, PlaceFigureToField>("PlaceFigureToField");
    return true;
}

} // namespace Core::Tutorials
