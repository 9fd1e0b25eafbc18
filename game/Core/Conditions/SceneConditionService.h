#pragma once
#include "Core/Conditions/ConditionService.h"

namespace Core::Conditions {

// Conditions checked by a scene's services: they also see that scene's services.
class SceneConditionService final : public ContainerConditionService {
public:
    using ContainerConditionService::ContainerConditionService;
};

} // namespace Core::Conditions
