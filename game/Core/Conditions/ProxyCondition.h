#pragma once
#include "Core/Conditions/Condition.h"

namespace Core::Conditions {

enum class CompareSign : int {
    Equal = 0,
    NotEqual = 1,
    Greater = 2,
    GreaterOrEqual = 3,
    Less = 4,
    LessOrEqual = 5,
};

enum class ListCompareSign : int {
    Any = 0,
    All = 1,
};

// Tests that compare a game value with a tuned one.
class CompareCondition : public Condition {
protected:
    CompareSign _sign = CompareSign::Equal;
};

// main `sign` compare. A sign outside the six values throws std::out_of_range naming "CompareSign".
class ProxyCondition {
public:
    [[nodiscard]] static bool Compare(CompareSign sign, float main, float compare);
    [[nodiscard]] static bool Compare(CompareSign sign, int main, int compare);
};

} // namespace Core::Conditions
