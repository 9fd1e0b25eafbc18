/*
 * Turns a show description into its action and, on play, activates the described object.
 */
#include "Common/ViewActions/ShowObjectAction.h"

#include "Common/Utils/Helper.h"

namespace Common::ViewActions {

std::unique_ptr<ViewAction> ShowObject::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<ShowObjectAction>(projectServicesProvider,
                                              std::static_pointer_cast<const ShowObject>(shared_from_this()));
}

// The handle is resolved on every play, so the action keeps no raw object pointer.
void ShowObjectAction::Play() { Utils::Helper::SafeSetActive(_data->Target.Get(), true); }

} // namespace Common::ViewActions
