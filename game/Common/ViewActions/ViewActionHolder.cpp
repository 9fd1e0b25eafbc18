/*
 * Connects a trigger to an action once the services arrive: Inject stores them, TryInit checks the
 * parts, and Init subscribes and builds the action. OnDestroy undoes the listening.
 */
#include "Common/ViewActions/ViewActionHolder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Common::ViewActions {

void ViewActionHolder::Inject(Infrastructure::ProjectServicesProvider& provider) {
    _projectServicesProvider = &provider;
    TryInit();
}

void ViewActionHolder::TryInit() {
    if (_wasInitialized || _projectServicesProvider == nullptr) return;
    if (Validate()) Init();
    _wasInitialized = true;
}

bool ViewActionHolder::Validate() const {
    if (!_trigger) {
        engine::core::Log::Error("Trigger is null; name = " + GetObject().GetName());
        return false;
    }
    if (!_actionData) {
        engine::core::Log::Error("ViewActionData is null; name = " + GetObject().GetName());
        return false;
    }
    return true;
}

void ViewActionHolder::Init() {
    _trigger->Subscribe();
    _triggered = _trigger->OnTrigger.Connect([this](const TriggerInfo*) {
        // The action is created last in Init, so a trigger that fires before then is ignored.
        if (_action) _action->Play();
    });
    _action = _actionData->Create(*_projectServicesProvider);
}

void ViewActionHolder::OnDestroy() {
    // An incomplete holder never got past Validate in TryInit, so it has nothing to disconnect.
    if (!Validate()) return;
    _trigger->Unsubscribe();
    _triggered.Disconnect();
}

} // namespace Common::ViewActions
