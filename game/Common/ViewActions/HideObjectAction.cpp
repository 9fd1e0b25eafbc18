/*
 * Turns a hide description into its action and, on play, deactivates the described object.
 */
#include "Common/ViewActions/HideObjectAction.h"

#include "Common/Utils/Helper.h"

namespace Common::ViewActions {

std::unique_ptr<ViewAction> HideObject::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<HideObjectAction>(projectServicesProvider,
                                              std::static_pointer_cast<const HideObject>(shared_from_this()));
}

// The handle is resolved on every play, so the action keeps no raw object pointer.
void HideObjectAction::Play() { Utils::Helper::SafeSetActive(_data->Target.Get(), false); }

} // namespace Common::ViewActions
