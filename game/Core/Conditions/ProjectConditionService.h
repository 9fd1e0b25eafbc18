#pragma once
#include "Core/Conditions/ConditionService.h"

namespace Core::Conditions {

// Conditions checked outside any scene: they see the project's services only.
class ProjectConditionService final : public ContainerConditionService {
public:
    using ContainerConditionService::ContainerConditionService;
};

} // namespace Core::Conditions
