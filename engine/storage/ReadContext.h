#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine::storage {

// State of one read: the file it came from, where in it we are, and how asset names resolve.
class ReadContext {
public:
    template <class T>
    using Resolver = std::function<std::shared_ptr<const T>(std::string_view)>;

    explicit ReadContext(std::string fileLabel = {});

    [[nodiscard]] const std::string& FileLabel() const { return _fileLabel; }
    void SetFileLabel(std::string fileLabel) { _fileLabel = std::move(fileLabel); }

    // Path of the value being read, e.g. "StartItems[2].Count"; empty at the top level.
    [[nodiscard]] std::string KeyPath() const;
    void PushKey(std::string_view key);
    void PushIndex(std::size_t index);
    void PopKey();

    // Throws DataError: "<file>: key \"<path>\": <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // Logs a warning "<file>: key \"<path>\": <problem>" and goes on.
    void Warn(std::string_view problem) const;
    // Message text for a problem at the current place, without throwing.
    [[nodiscard]] std::string Describe(std::string_view problem) const;

    template <class T>
    void SetResolver(Resolver<T> resolver) {
        _resolvers[std::type_index(typeid(T))] = std::move(resolver);
    }
    // Null when no resolver for T was set.
    template <class T>
    [[nodiscard]] const Resolver<T>* FindResolver() const {
        const auto it = _resolvers.find(std::type_index(typeid(T)));
        return it == _resolvers.end() ? nullptr : std::any_cast<Resolver<T>>(&it->second);
    }

private:
    std::string _fileLabel;
    std::vector<std::string> _segments;
    std::map<std::type_index, std::any> _resolvers;
};

// Pushes one key (or index) for the life of the scope, so a throw leaves the path as it was.
class KeyScope {
public:
    KeyScope(ReadContext& ctx, std::string_view key) : _ctx(ctx) { _ctx.PushKey(key); }
    KeyScope(ReadContext& ctx, std::size_t index) : _ctx(ctx) { _ctx.PushIndex(index); }
    ~KeyScope() { _ctx.PopKey(); }
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

private:
    ReadContext& _ctx;
};

} // namespace engine::storage
