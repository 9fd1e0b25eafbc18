#pragma once
#include "Common/Utils/CallbackList.h"

namespace Common::ViewActions {

// What a trigger reports when it fires; the triggers send none.
class TriggerInfo {};

// An interface event a view action reacts to, chosen by the scene's author.
class Trigger {
public:
    virtual ~Trigger() = default;

    // Starts and stops listening to the event; both do nothing when the event's source is missing.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    // Raised each time the event happens, with no info.
    Utils::CallbackList<const TriggerInfo*> OnTrigger;

protected:
    Trigger() = default;
};

} // namespace Common::ViewActions
