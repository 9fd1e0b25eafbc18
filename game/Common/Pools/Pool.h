#pragma once
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace Common::Pools {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Get() = 0;
    virtual void Return(T item) = 0;
};

// An object pool with hooks on taking and giving back; a capped pool recycles its oldest
// handed-out item when the cap is reached. T is a handle type (pointer, id).
template <class T>
class Pool final : public IPool<T> {
public:
    Pool(std::function<T()> preloadFunc, std::function<void(T&)> getAction, std::function<void(T&)> returnAction,
         int preloadCount)
        : _preloadFunc(std::move(preloadFunc)), _getAction(std::move(getAction)), _returnAction(std::move(returnAction)) {
        for (int i = 0; i < preloadCount; ++i) Return(_preloadFunc());
    }

    Pool(std::function<T()> preloadFunc, std::function<void(T&)> getAction, std::function<void(T&)> returnAction,
         int preloadCount, int maxCount)
        : Pool(std::move(preloadFunc), std::move(getAction), std::move(returnAction), preloadCount) {
        _hasLimit = true;
        _limit = maxCount;
    }

    T Get() override {
        T item = TakeQueuedOrNew();
        if (_getAction) _getAction(item);
        _activeItems.push_back(item);
        return item;
    }

    // Not checked: an item given back twice is queued twice.
    void Return(T item) override {
        if (_returnAction) _returnAction(item);
        _pool.push_back(item);
        const auto it = std::find(_activeItems.begin(), _activeItems.end(), item);
        if (it != _activeItems.end()) _activeItems.erase(it);
    }

    [[nodiscard]] const std::vector<T>& ActiveItems() const { return _activeItems; }
    [[nodiscard]] size_t QueuedCount() const { return _pool.size(); }

private:
    T TakeQueuedOrNew() {
        if (!_pool.empty()) {
            T item = _pool.front();
            _pool.pop_front();
            return item;
        }
        // A cap of 0 or less with nothing handed out has nothing to recycle: make a new item.
        if (!_hasLimit || static_cast<int>(_activeItems.size()) < _limit || _activeItems.empty()) return _preloadFunc();
        T oldest = _activeItems.front();
        _activeItems.erase(_activeItems.begin());
        if (_returnAction) _returnAction(oldest);
        return oldest;
    }

    std::function<T()> _preloadFunc;
    std::function<void(T&)> _getAction;
    std::function<void(T&)> _returnAction;
    bool _hasLimit = false;
    int _limit = 0;
    std::deque<T> _pool;
    std::vector<T> _activeItems;
};

} // namespace Common::Pools
