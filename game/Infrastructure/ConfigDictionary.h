/*
 * Stores shared configs in a vector in load order, with a hash map from id to vector position, so
 * lookups go through the map while iteration walks the vector.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Infrastructure {

// Id-keyed configs that enumerate in the order they were loaded.
template <class T>
class ConfigDictionary {
public:
    using Entry = std::pair<std::string, std::shared_ptr<const T>>;

    // False (and nothing stored) when the id is taken.
    bool TryAdd(std::string id, std::shared_ptr<const T> config) {
        if (_index.contains(id)) return false;
        // The size before the append is the new entry's position: the third config added gets
        // index 2. This must run before the next line, which moves the id away.
        _index.emplace(id, _entries.size());
        _entries.emplace_back(std::move(id), std::move(config));
        return true;
    }

    [[nodiscard]] std::shared_ptr<const T> Find(const std::string& id) const {
        const auto it = _index.find(id);
        return it == _index.end() ? nullptr : _entries[it->second].second;
    }

    [[nodiscard]] bool ContainsKey(const std::string& id) const { return _index.contains(id); }
    [[nodiscard]] size_t Count() const { return _entries.size(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;
};

} // namespace Infrastructure
