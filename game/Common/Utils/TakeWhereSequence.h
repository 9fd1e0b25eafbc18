#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>

namespace Common::Utils {

// The first Limit elements of a source that pass a test, found while walking. The source is
// read no further than the last element handed out, and must outlive the sequence.
template <std::ranges::input_range Source, class Predicate>
class TakeWhereSequence {
public:
    TakeWhereSequence(Source source, Predicate predicate, std::size_t limit)
        : _source(std::move(source)), _predicate(std::move(predicate)), _limit(limit) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(TakeWhereSequence* owner, std::ranges::iterator_t<Source> current, std::size_t left)
            : _owner(owner), _current(std::move(current)), _left(left) {
            SkipToMatch();
        }

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            // The last wanted element ends the walk without reading past it.
            if (--_left == 0) return *this;
            ++_current;
            SkipToMatch();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            return _left == 0 || _current == std::ranges::end(_owner->_source);
        }

    private:
        void SkipToMatch() {
            if (_left == 0) return;
            const auto end = std::ranges::end(_owner->_source);
            while (_current != end && !std::invoke(_owner->_predicate, *_current)) ++_current;
        }

        TakeWhereSequence* _owner = nullptr;
        std::ranges::iterator_t<Source> _current{};
        std::size_t _left = 0;
    };

    // Each walk starts again from the source's beginning.
    [[nodiscard]] Iterator begin() { return Iterator(this, std::ranges::begin(_source), _limit); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    Predicate _predicate;
    std::size_t _limit;
};

} // namespace Common::Utils
