/*
 * Compile-time tests that tell vectors, string-keyed maps, optionals and shared pointers apart by
 * partial specialization, with false as the general case.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Which container shape a field has, for the JSON readers and writers.
namespace engine::storage::detail {

// Depends on T, so a static_assert on it in a template fails only when that branch is
// instantiated.
template <class T>
inline constexpr bool AlwaysFalse = false;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
// The key must be exactly std::string; comparator and allocator are free.
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

} // namespace engine::storage::detail
