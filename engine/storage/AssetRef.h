#pragma once
#include <memory>
#include <string>
#include <utility>

namespace engine::storage {

// A named reference to another asset; written as its name, resolved to the asset on read.
template <class T>
class AssetRef {
public:
    using ValueType = T;

    AssetRef() = default;
    explicit AssetRef(std::string name, std::shared_ptr<const T> asset = nullptr)
        : _name(std::move(name)), _asset(std::move(asset)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The resolved asset; null for an empty reference or one never resolved.
    [[nodiscard]] const std::shared_ptr<const T>& Get() const { return _asset; }
    [[nodiscard]] const T* operator->() const { return _asset.get(); }
    [[nodiscard]] const T& operator*() const { return *_asset; }
    explicit operator bool() const { return _asset != nullptr; }

    void Reset(std::string name = {}, std::shared_ptr<const T> asset = nullptr) {
        _name = std::move(name);
        _asset = std::move(asset);
    }

private:
    std::string _name;
    std::shared_ptr<const T> _asset;
};

} // namespace engine::storage
