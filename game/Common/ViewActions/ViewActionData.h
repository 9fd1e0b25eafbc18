#pragma once
#include "Common/ViewActions/ViewAction.h"

#include <memory>

namespace Infrastructure {
class ProjectServicesProvider;
}

namespace Common::ViewActions {

// What a view action does, chosen and filled in by the scene's author. Each kind makes its own
// action, which refers back to the description: keep descriptions in shared_ptr.
class ViewActionData : public std::enable_shared_from_this<ViewActionData> {
public:
    virtual ~ViewActionData() = default;

    [[nodiscard]] virtual std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const = 0;

protected:
    ViewActionData() = default;
};

} // namespace Common::ViewActions
