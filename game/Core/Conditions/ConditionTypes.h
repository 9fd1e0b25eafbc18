#pragma once

namespace Core::Conditions {

// Makes every condition kind readable as "$type": its class name ("Condition_Or", "Chance", ...).
// Harmless to call again; returns true so it can initialise a constant.
bool RegisterConditionTypes();

} // namespace Core::Conditions
