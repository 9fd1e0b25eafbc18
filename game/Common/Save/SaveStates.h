#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Common::Save {

// Per-object states of one kind keyed by the object's id (a chest id, a level id, ...), kept in the
// order they were first stored. A state stays at one address while it is stored, so owners may keep
// a reference to it across frames.
template <class T>
class SaveStates {
public:
    using Entry = std::pair<std::string, std::unique_ptr<T>>;

    SaveStates() = default;
    SaveStates(SaveStates&&) noexcept = default;
    SaveStates& operator=(SaveStates&&) noexcept = default;
    SaveStates(const SaveStates& other) { CopyFrom(other); }
    SaveStates& operator=(const SaveStates& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    ~SaveStates() = default;

    // The state stored under id; a new default one is stored and returned when there is none.
    T& GetOrCreateState(std::string_view id) {
        if (T* found = FindState(id)) return *found;
        _index.emplace(std::string(id), _states.size());
        _states.emplace_back(std::string(id), std::make_unique<T>());
        return *_states.back().second;
    }

    // Null when nothing is stored under id; stores nothing.
    [[nodiscard]] T* FindState(std::string_view id) {
        const auto it = _index.find(id);
        return it == _index.end() ? nullptr : _states[it->second].second.get();
    }
    [[nodiscard]] const T* FindState(std::string_view id) const {
        const auto it = _index.find(id);
        return it == _index.end() ? nullptr : _states[it->second].second.get();
    }

    void ClearById(std::string_view id) {
        const auto it = _index.find(id);
        if (it == _index.end()) return;
        const std::size_t at = it->second;
        _index.erase(it);
        _states.erase(_states.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [key, position] : _index) {
            if (position > at) --position;
        }
    }

    void Clear() {
        _states.clear();
        _index.clear();
    }

    [[nodiscard]] bool IsEmpty() const { return _states.empty(); }
    [[nodiscard]] std::size_t Count() const { return _states.size(); }

    // Entries in the order they were first stored: for (auto& [id, state] : states.States()).
    [[nodiscard]] const std::vector<Entry>& States() const { return _states; }

    // Calls f(id, state) for every entry in stored order; f must not add or remove entries.
    template <class F>
    void ForEach(F&& f) {
        for (auto& [id, state] : _states) f(std::as_const(id), *state);
    }

    friend bool operator==(const SaveStates& a, const SaveStates& b) {
        if (a._states.size() != b._states.size()) return false;
        for (std::size_t i = 0; i < a._states.size(); ++i) {
            if (a._states[i].first != b._states[i].first) return false;
            if (!(*a._states[i].second == *b._states[i].second)) return false;
        }
        return true;
    }

private:
    void CopyFrom(const SaveStates& other) {
        Clear();
        for (const auto& [id, state] : other._states) {
            _index.emplace(id, _states.size());
            _states.emplace_back(id, std::make_unique<T>(*state));
        }
    }

    std::vector<Entry> _states;
    std::map<std::string, std::size_t, std::less<>> _index;
};

} // namespace Common::Save
