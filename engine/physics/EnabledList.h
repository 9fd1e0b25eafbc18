#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine::physics {

// The components of one kind that are enabled right now, so a physics step never has to scan the
// scenes. Each item keeps its own slot (T::_enabledSlot, reached as a friend), which makes adding
// and removing constant time; the order is that of enabling, shuffled by removals.
template <class T>
class EnabledList {
public:
    static constexpr std::size_t NoSlot = std::numeric_limits<std::size_t>::max();

    // Nothing when already listed.
    void Add(T& item) {
        if (item._enabledSlot != NoSlot) return;
        item._enabledSlot = _items.size();
        _items.push_back(&item);
        ++_version;
    }
    // Nothing when not listed.
    void Remove(T& item) {
        const std::size_t slot = item._enabledSlot;
        if (slot == NoSlot) return;
        T* last = _items.back();
        _items[slot] = last;
        last->_enabledSlot = slot;
        _items.pop_back();
        item._enabledSlot = NoSlot;
        ++_version;
    }
    [[nodiscard]] std::span<T* const> Items() const { return _items; }
    // Changes with every add and remove: while it stays, Items() is the same list in the same order.
    [[nodiscard]] std::uint64_t Version() const { return _version; }

private:
    std::vector<T*> _items;
    std::uint64_t _version = 0;
};

} // namespace engine::physics
