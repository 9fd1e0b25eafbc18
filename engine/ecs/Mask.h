#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine::ecs {

class Filter;
class World;

// Builder of a filter: collect included and excluded component types, then End() returns the
// world's cached filter for that set (the order the types were named in does not matter).
class Mask {
public:
    template <class T>
    Mask& Inc();
    template <class T>
    Mask& Exc();
    // Throws std::logic_error when nothing is included or a type is both included and excluded.
    [[nodiscard]] Filter& End();

private:
    friend class World;
    explicit Mask(World& world) : _world(&world) {}

    // Systems build their masks every run: a few ids stay inline so finding the cached filter
    // allocates nothing.
    class Ids {
    public:
        void Push(int id) {
            if (_count < kInline) {
                _inline[_count] = id;
            } else {
                if (_count == kInline) _more.assign(_inline.begin(), _inline.end());
                _more.push_back(id);
            }
            ++_count;
        }
        [[nodiscard]] std::span<int> View() {
            return _count <= kInline ? std::span<int>(_inline.data(), _count) : std::span<int>(_more);
        }

    private:
        static constexpr std::size_t kInline = 6;
        std::array<int, kInline> _inline{};
        std::size_t _count = 0;
        std::vector<int> _more;
    };

    World* _world;
    Ids _include;
    Ids _exclude;
};

} // namespace engine::ecs

// Inc and Exc look pools up in the world; their bodies live at the end of World.h.
#include "engine/ecs/World.h"
