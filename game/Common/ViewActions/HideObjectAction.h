/*
 * Holds the live side of hiding an object, which reads its target from the shared description.
 */
#pragma once
#include "Common/ViewActions/HideObject.h"
#include "Common/ViewActions/ViewAction.h"

#include <memory>
#include <utility>

namespace Common::ViewActions {

class HideObjectAction final : public ViewAction {
public:
    HideObjectAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                     std::shared_ptr<const HideObject> data)
        : ViewAction(projectServicesProvider), _data(std::move(data)) {}

    void Play() override;

private:
    // Shared ownership keeps the description alive for as long as the action needs its target.
    std::shared_ptr<const HideObject> _data;
};

} // namespace Common::ViewActions
