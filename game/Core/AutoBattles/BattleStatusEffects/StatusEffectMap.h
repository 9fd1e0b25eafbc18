#pragma once
#include "Common/Ecs/PackedEntity.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Core::AutoBattles::BattleStatusEffects {

// A unit's status effects by config id, enumerated in slot order: an id takes the next slot when
// added, or the slot of the most recently removed id while one is free. The icons and the turn
// ticks walk it in this order, so it is part of what the player sees.
class StatusEffectMap {
public:
    struct Entry {
        std::string Id;
        Common::Ecs::PackedEntityPtr Entity;
    };

private:
    struct Slot {
        Entry Value;
        bool Used = false;
    };

public:

    class Iterator {
    public:
        Iterator(const std::vector<Slot>* slots, std::size_t index) : _slots(slots), _index(index) { Skip(); }
        const Entry& operator*() const { return (*_slots)[_index].Value; }
        const Entry* operator->() const { return &(*_slots)[_index].Value; }
        Iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._index == b._index; }

    private:
        void Skip() {
            while (_index < _slots->size() && !(*_slots)[_index].Used) ++_index;
        }
        const std::vector<Slot>* _slots;
        std::size_t _index;
    };

    [[nodiscard]] std::size_t Size() const { return _slots.size() - _free.size(); }
    [[nodiscard]] bool Empty() const { return Size() == 0; }
    [[nodiscard]] bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    // The status entity under id; null when the unit has no such status.
    [[nodiscard]] const Common::Ecs::PackedEntityPtr* Find(std::string_view id) const {
        const std::size_t index = IndexOf(id);
        return index < _slots.size() ? &_slots[index].Value.Entity : nullptr;
    }
    // Adds id, or replaces its entity in place when it is there.
    void Set(std::string id, Common::Ecs::PackedEntityPtr entity) {
        if (const std::size_t index = IndexOf(id); index < _slots.size()) {
            _slots[index].Value.Entity = std::move(entity);
            return;
        }
        Entry entry{std::move(id), std::move(entity)};
        if (_free.empty()) {
            _slots.push_back({std::move(entry), true});
            return;
        }
        Slot& slot = _slots[_free.back()];
        _free.pop_back();
        slot = {std::move(entry), true};
    }
    // False when id was not there.
    bool Remove(std::string_view id) {
        const std::size_t index = IndexOf(id);
        if (index >= _slots.size()) return false;
        _slots[index] = {};
        _free.push_back(index);
        return true;
    }
    void Clear() {
        _slots.clear();
        _free.clear();
    }

    [[nodiscard]] Iterator begin() const { return {&_slots, 0}; }
    [[nodiscard]] Iterator end() const { return {&_slots, _slots.size()}; }

private:
    [[nodiscard]] std::size_t IndexOf(std::string_view id) const {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].Used && _slots[i].Value.Id == id) return i;
        }
        return _slots.size();
    }

    std::vector<Slot> _slots;
    // Freed slots, the most recently freed last.
    std::vector<std::size_t> _free;
};

} // namespace Core::AutoBattles::BattleStatusEffects
