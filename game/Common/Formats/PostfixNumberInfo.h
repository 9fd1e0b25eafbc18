#pragma once
#include <string>

namespace Common::Formats {

// One letter of the short number forms: "K" stands for a division by 1000.
struct PostfixNumberInfo {
    std::string Symbol;
    double Value = 1;
};

} // namespace Common::Formats
