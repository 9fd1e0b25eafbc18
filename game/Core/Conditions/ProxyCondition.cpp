/*
 * Turns a sign stored as data into the matching comparison, through one template shared by the
 * float and int overloads.
 */
#include "Core/Conditions/ProxyCondition.h"

#include <stdexcept>
#include <string>

namespace Core::Conditions {

namespace {

template <class T>
bool CompareValues(CompareSign sign, T main, T compare) {
    // The game value stays on the left: Greater with main 3 and compare 2 is true. A float NaN
    // satisfies NotEqual alone.
    switch (sign) {
    case CompareSign::Equal: return main == compare;
    case CompareSign::NotEqual: return main != compare;
    case CompareSign::Greater: return main > compare;
    case CompareSign::GreaterOrEqual: return main >= compare;
    case CompareSign::Less: return main < compare;
    case CompareSign::LessOrEqual: return main <= compare;
    }
    // Reached when the stored number matches no case, for example 6.
    throw std::out_of_range("CompareSign: no comparison for the value " + std::to_string(static_cast<int>(sign)));
}

} // namespace

// Exact on purpose: tuning compares with values it can hit, such as a full 1.
bool ProxyCondition::Compare(CompareSign sign, float main, float compare) { return CompareValues(sign, main, compare); }

bool ProxyCondition::Compare(CompareSign sign, int main, int compare) { return CompareValues(sign, main, compare); }

} // namespace Core::Conditions
