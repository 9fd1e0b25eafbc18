/*
 * Describes hiding one scene object: it keeps a handle to the target and makes the live action
 * that switches the target off.
 */
#pragma once
#include "Common/ViewActions/ViewActionData.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Common::ViewActions {

// Deactivates a scene object.
class HideObject final : public ViewActionData {
public:
    explicit HideObject(engine::scene::SceneObject* target = nullptr) : Target(target) {}

    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

    // A null target is accepted here; the handle is resolved at play time.
    engine::scene::ObjectHandle Target;
};

} // namespace Common::ViewActions
