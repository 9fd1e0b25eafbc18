/*
 * Holds the live side of showing an object, which reads its target from the shared description.
 */
#pragma once
#include "Common/ViewActions/ShowObject.h"
#include "Common/ViewActions/ViewAction.h"

#include <memory>
#include <utility>

namespace Common::ViewActions {

class ShowObjectAction final : public ViewAction {
public:
    ShowObjectAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                     std::shared_ptr<const ShowObject> data)
        : ViewAction(projectServicesProvider), _data(std::move(data)) {}

    void Play() override;

private:
    // Shared ownership keeps the description alive for as long as the action needs its target.
    std::shared_ptr<const ShowObject> _data;
};

} // namespace Common::ViewActions
