#pragma once
#include <cstdint>

namespace Lobbies::UserWidgets {

struct UserWidgetState {
    // The player's shown id; -1 until one is given.
    std::int32_t UserID = -1;

    bool operator==(const UserWidgetState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("UserID", UserID);
    }
};

} // namespace Lobbies::UserWidgets
