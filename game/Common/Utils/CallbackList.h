#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Common::Utils {

// Subscribers of one game event, called in the order they subscribed. A subscriber may subscribe or
// unsubscribe (itself or others) while the event is raised: one removed then is not called, one added
// then is called from the next raise on.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // The token removes this subscription; tokens are never 0, so 0 may mean "none".
    [[nodiscard]] int Subscribe(Callback callback) {
        const int token = _nextToken++;
        _entries.push_back({token, std::move(callback)});
        return token;
    }

    // Unknown tokens (and 0) are ignored.
    void Unsubscribe(int token) {
        for (auto& entry : _entries) {
            if (entry.Token == token) {
                entry.Token = 0;
                entry.Function = nullptr;
                _hasRemoved = true;
            }
        }
        if (_raising == 0) Compact();
    }

    void Invoke(Args... args) {
        ++_raising;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].Token == 0) continue;
            // A copy: the callback may add subscriptions and so move the list.
            const Callback callback = _entries[i].Function;
            callback(args...);
        }
        --_raising;
        if (_raising == 0) Compact();
    }

    [[nodiscard]] std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& entry : _entries) live += entry.Token != 0 ? 1 : 0;
        return live;
    }

private:
    struct Entry {
        int Token;
        Callback Function;
    };

    void Compact() {
        if (!_hasRemoved) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.Token == 0; });
        _hasRemoved = false;
    }

    std::vector<Entry> _entries;
    int _nextToken = 1;
    int _raising = 0;
    bool _hasRemoved = false;
};

} // namespace Common::Utils
