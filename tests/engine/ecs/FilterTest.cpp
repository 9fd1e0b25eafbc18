/*
 * Drives filters, which list the entities that hold all included and no excluded components, by
 * changing pools and entities around them. The fixture works out membership from the pools alone,
 * so a filter's own bookkeeping is judged against an independent answer. A range loop over a
 * filter locks it: changes made meanwhile are queued and applied in order once its last iterator
 * is gone. Filters that are not being iterated change at once. The tests also cover when two masks
 * share one filter and what happens once the world has more than 64 pools.
 */
#include "engine/ecs/Filter.h"

#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::ecs {
namespace {

struct Unit {
    int Power = 0;
};
struct Stunned {};
struct Shielded {};

// A removal moves the last entry into the gap, so raw order depends on history. Sorting leaves
// only membership to compare.
[[nodiscard]] std::vector<Entity> Sorted(std::span<const Entity> entities) {
    std::vector<Entity> sorted(entities.begin(), entities.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

class FilterTest : public ::testing::Test {
protected:
    // Entities 0..count-1, each with a Unit.
    std::vector<Entity> MakeUnits(int count) {
        std::vector<Entity> made;
        for (int i = 0; i < count; ++i) {
            const Entity e = _world.NewEntity();
            _units.Add(e).Power = i;
            made.push_back(e);
        }
        return made;
    }

    // Entities that should be in `filter` judged from the pools alone.
    [[nodiscard]] std::vector<Entity> Expected(const Filter& filter) const {
        std::vector<Entity> expected;
        // The count serves as the upper bound on ids, so the walk can meet dead ids and has to
        // skip them.
        for (Entity e = 0; e < _world.GetEntitiesCount(); ++e) {
            if (!_world.IsEntityAlive(e)) continue;
            const bool in = std::all_of(filter.GetIncluded().begin(), filter.GetIncluded().end(),
                                        [e](const IPool* p) { return p->Has(e); }) &&
                            std::none_of(filter.GetExcluded().begin(), filter.GetExcluded().end(),
                                         [e](const IPool* p) { return p->Has(e); });
            if (in) expected.push_back(e);
        }
        return expected;
    }

    World _world;
    // Members are initialised in declaration order, so _world must stay above the pool references
    // taken from it.
    Pool<Unit>& _units = _world.GetPool<Unit>();
    Pool<Stunned>& _stunned = _world.GetPool<Stunned>();
    Pool<Shielded>& _shielded = _world.GetPool<Shielded>();
};

TEST_F(FilterTest, SameTypeSetGivesTheSameFilterWhateverTheOrder) {
    Filter& a = _world.Filter<Unit, Stunned>().Exc<Shielded>().End();
    Filter& b = _world.Filter<Stunned>().Exc<Shielded>().Inc<Unit>().End();
    // Naming Unit twice adds nothing to the set, so this mask equals the first one.
    Filter& c = _world.Filter<Stunned, Unit, Unit>().Exc<Shielded>().End();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&a, &c);
    EXPECT_NE(&a, (&_world.Filter<Unit, Stunned>().End()));
    // The same three types are used here, but Stunned is excluded instead of included, which makes
    // it a different mask.
    EXPECT_NE(&a, &_world.Filter<Unit>().Exc<Stunned>().Exc<Shielded>().End());
    EXPECT_EQ(&a.GetWorld(), &_world);
}

// Each N gives a distinct empty type, and so a distinct pool, which makes long masks cheap to
// write.
template <int N>
struct Tag {};

TEST_F(FilterTest, ALongMaskFindsTheSameFilterWhateverTheOrder) {
    Filter& a = _world.Filter<Unit, Tag<1>, Tag<2>, Tag<3>, Tag<4>, Tag<5>, Tag<6>, Tag<7>>()
                    .Exc<Stunned>().Exc<Shielded>().End();
    // Tag<7> is listed twice but counts once, so the include list holds Unit plus seven tags, 8 in
    // all.
    Filter& b = _world.Filter<Tag<7>, Tag<6>, Tag<5>, Tag<4>, Tag<3>, Tag<2>, Tag<1>, Unit, Tag<7>>()
                    .Exc<Shielded>().Exc<Stunned>().End();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.GetIncluded().size(), 8u);
    EXPECT_EQ(a.GetExcluded().size(), 2u);
    // Leaving out only Tag<7> must already lead to another filter, so comparing just part of a
    // long mask would not do.
    EXPECT_NE(&a, (&_world.Filter<Unit, Tag<1>, Tag<2>, Tag<3>, Tag<4>, Tag<5>, Tag<6>>().Exc<Stunned>().Exc<Shielded>().End()));
}

// The first mask includes nothing and the second both requires and forbids Unit. Each must throw
// instead of handing back a filter.
TEST_F(FilterTest, RejectsMasksThatCannotMatch) {
    EXPECT_THROW((void)_world.Filter<>().Exc<Unit>().End(), std::logic_error);
    EXPECT_THROW((void)_world.Filter<Unit>().Exc<Unit>().End(), std::logic_error);
}

TEST_F(FilterTest, TracksIncludeAndExcludeAtOnce) {
    // Both filters exist before any component is added, so the steps below test updates one change
    // at a time and not the initial fill.
    Filter& ready = _world.Filter<Unit>().Exc<Stunned>().End();
    Filter& stunnedUnits = _world.Filter<Unit, Stunned>().End();
    const Entity e = _world.NewEntity();
    const Entity other = _world.NewEntity();
    // This bystander has Stunned but no Unit, so it belongs to neither filter and would show up in
    // the sorted comparisons if a step let it in.
    _stunned.Add(other);

    struct Step {
        std::string Action;
        std::function<void()> Apply;
        bool InReady;
        bool InStunned;
    };
    // The steps build on each other and cannot be reordered freely. An entity dies with its last
    // component, so the Shielded added in the sixth step is what keeps e alive when its Unit is
    // removed, and lets the Unit be added back afterwards.
    const std::vector<Step> steps = {
        {"stun before unit", [&] { _stunned.Add(e); }, false, false},
        {"add unit while stunned", [&] { _units.Add(e); }, false, true},
        {"lift stun", [&] { _stunned.Del(e); }, true, false},
        {"stun again", [&] { _stunned.Add(e); }, false, true},
        {"lift stun again", [&] { _stunned.Del(e); }, true, false},
        {"shield does not matter", [&] { _shielded.Add(e); }, true, false},
        {"remove unit", [&] { _units.Del(e); }, false, false},
        {"unit back", [&] { _units.Add(e); }, true, false},
        {"entity deleted", [&] { _world.DelEntity(e); }, false, false},
    };
    for (const Step& step : steps) {
        step.Apply();
        const auto contains = [&](const Filter& f) {
            // Reading the raw list takes no iterator and so no lock, which lets the next step's
            // change apply at once.
            const auto raw = f.GetRawEntities();
            return std::find(raw.begin(), raw.end(), e) != raw.end();
        };
        EXPECT_EQ(contains(ready), step.InReady) << step.Action;
        EXPECT_EQ(contains(stunnedUnits), step.InStunned) << step.Action;
        EXPECT_EQ(Sorted(ready.GetRawEntities()), Expected(ready)) << step.Action;
        EXPECT_EQ(Sorted(stunnedUnits.GetRawEntities()), Expected(stunnedUnits)) << step.Action;
    }
}

TEST_F(FilterTest, NewFilterPicksUpExistingEntities) {
    const auto units = MakeUnits(4);
    _stunned.Add(units[1]);
    _world.DelEntity(units[2]);
    // The filter is first requested here, so it has to find its members among existing entities:
    // units[1] is stunned and units[2] is dead, which leaves units[0] and units[3].
    Filter& ready = _world.Filter<Unit>().Exc<Stunned>().End();
    EXPECT_EQ(Sorted(ready.GetRawEntities()), (std::vector<Entity>{units[0], units[3]}));
    EXPECT_EQ(ready.GetEntitiesCount(), 2);
}

TEST_F(FilterTest, DeletingAnEntityWithExcludedComponentsLeavesNoTrace) {
    Filter& ready = _world.Filter<Unit>().Exc<Stunned>().Exc<Shielded>().End();
    const auto units = MakeUnits(3);
    _stunned.Add(units[0]);
    _shielded.Add(units[0]);
    // The entity loses two excluded components and its Unit in one call. Were the exclusions
    // lifted first, it would match for a moment, and it must not stay listed after that.
    _world.DelEntity(units[0]);
    _world.DelEntity(units[1]);
    EXPECT_EQ(Sorted(ready.GetRawEntities()), (std::vector<Entity>{units[2]}));
}

template <int N>
struct Numbered {};

// The comma fold calls GetPool for each N from left to right, which creates the pools in ascending
// order.
template <int... N>
void TouchPools(World& world, std::integer_sequence<int, N...>) {
    ((void)world.GetPool<Numbered<N>>(), ...);
}

TEST_F(FilterTest, WorksPastSixtyFourPoolsAddedWhileEntitiesLive) {
    // Units and one Stunned are in place before the pool count grows, so what the world knows
    // about these entities has to survive the growth.
    const auto units = MakeUnits(3);
    _stunned.Add(units[1]);
    TouchPools(_world, std::make_integer_sequence<int, 70>{});  // pool ids now run past 64
    ASSERT_GT(_world.GetPoolsCount(), 64);
    auto& high = _world.GetPool<Numbered<69>>();
    auto& highExcluded = _world.GetPool<Numbered<68>>();
    high.Add(units[0]);
    high.Add(units[1]);
    high.Add(units[2]);
    highExcluded.Add(units[2]);

    // The mask mixes early and late pools. units[1] is barred by the Stunned added before the
    // growth and units[2] by the Numbered<68> added after it, so only units[0] matches.
    Filter& filter = _world.Filter<Unit, Numbered<69>>().Exc<Stunned>().Exc<Numbered<68>>().End();
    EXPECT_EQ(Sorted(filter.GetRawEntities()), (std::vector<Entity>{units[0]})) << "masks kept across the growth";
    highExcluded.Del(units[2]);
    _stunned.Del(units[1]);
    // With both exclusions lifted, all three entities match. MakeUnits returned them in ascending
    // order, so no sorting is needed on the right.
    EXPECT_EQ(Sorted(filter.GetRawEntities()), units);

    // Deleting the entity must reach the late pools as well, not just the first 64.
    _world.DelEntity(units[0]);
    EXPECT_FALSE(high.Has(units[0]));
    EXPECT_EQ(Sorted(filter.GetRawEntities()), (std::vector<Entity>{units[1], units[2]}));
}

// What the loop body does on each visit; `visit` counts from 0.
struct IterationCase {
    const char* Name;
    std::function<void(FilterTest&, World&, Entity current, int visit)> Body;
};

class FilterIterationTest : public FilterTest, public ::testing::WithParamInterface<IterationCase> {};

TEST_P(FilterIterationTest, VisitsEachEntityPresentAtTheStartExactlyOnce) {
    const auto units = MakeUnits(6);
    Filter& filter = _world.Filter<Unit>().Exc<Stunned>().End();
    // Taken before the loop, because the loop body may add, remove or recycle entities while the
    // visits are counted.
    const std::vector<Entity> before = Sorted(filter.GetRawEntities());

    // A map iterates its keys in ascending order, so the visited list built from it can be
    // compared directly with the sorted list.
    std::map<Entity, int> visits;
    int visit = 0;
    for (const Entity e : filter) {
        ++visits[e];
        EXPECT_TRUE(filter.IsLocked());
        GetParam().Body(*this, _world, e, visit++);
    }

    // The range loop's iterators are gone by now, which releases the lock and plays back the
    // queue.
    EXPECT_FALSE(filter.IsLocked());
    std::vector<Entity> visited;
    for (const auto& [e, count] : visits) {
        EXPECT_EQ(count, 1) << "entity " << e;
        visited.push_back(e);
    }
    EXPECT_EQ(visited, before);
    // Checking visits alone would miss a queued change that was dropped, so the final content is
    // compared with the pools too.
    EXPECT_EQ(Sorted(filter.GetRawEntities()), Expected(filter)) << "queued changes all applied";
}

// Each case's Name becomes part of the test name, so names must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, FilterIterationTest,
    ::testing::Values(
        IterationCase{"Nothing", [](FilterTest&, World&, Entity, int) {}},
        IterationCase{"RemoveCurrent", [](FilterTest&, World& w, Entity e, int) { w.GetPool<Unit>().Del(e); }},
        IterationCase{"DeleteCurrent", [](FilterTest&, World& w, Entity e, int) { w.DelEntity(e); }},
        IterationCase{"ExcludeCurrent", [](FilterTest&, World& w, Entity e, int) { w.GetPool<Stunned>().Add(e); }},
        IterationCase{"DeleteLater",
                      [](FilterTest&, World& w, Entity, int visit) {
                          if (visit == 0) {
                              // With six units this deletes ids 1, 3 and 5 on the first visit.
                              // They are still visited later, so a loop body can be handed an
                              // entity that is already dead.
                              for (Entity e = 1; e < w.GetEntitiesCount(); e += 2) w.DelEntity(e);
                          }
                      }},
        IterationCase{"AddNewMembers",
                      [](FilterTest&, World& w, Entity, int) {
                          // Every visit adds a member. If the running loop saw them, it would keep
                          // finding new entities and never end.
                          const Entity fresh = w.NewEntity();
                          w.GetPool<Unit>().Add(fresh);
                      }},
        IterationCase{"DeleteCurrentAndReuseItsId",
                      [](FilterTest&, World& w, Entity e, int) {
                          // The freed id comes straight back, so one id is queued out and then in,
                          // yet the loop must not visit it a second time.
                          w.DelEntity(e);
                          w.GetPool<Unit>().Add(w.NewEntity());
                      }},
        IterationCase{"NestedIterationRemovingEverything",
                      [](FilterTest&, World& w, Entity, int visit) {
                          if (visit != 1) return;
                          // The same mask returns the very filter the outer loop is walking, so
                          // two loops now hold locks on one object.
                          Filter& same = w.Filter<Unit>().Exc<Stunned>().End();
                          int inner = 0;
                          for (const Entity e : same) {
                              // The removals only queue up, because the outer lock outlives the
                              // inner loop. The outer loop therefore still visits all six
                              // entities.
                              w.GetPool<Unit>().Del(e);
                              ++inner;
                          }
                          EXPECT_EQ(inner, 6) << "the inner loop sees the same snapshot";
                          EXPECT_TRUE(same.IsLocked()) << "outer loop still holds its lock";
                      }}),
    [](const ::testing::TestParamInfo<IterationCase>& info) { return std::string(info.param.Name); });

TEST_F(FilterTest, QueuedChangesApplyInTheOrderTheyHappened) {
    // Raw order is compared unsorted in this test. Adds append and removals move the last entry
    // into the gap, so the final order shows in which order the queue was played back.
    const auto units = MakeUnits(3);
    Filter& filter = _world.Filter<Unit>().End();
    ASSERT_EQ(std::vector<Entity>(filter.GetRawEntities().begin(), filter.GetRawEntities().end()), units);

    for (const Entity e : filter) {
        // The whole sequence runs during a single visit, and the other visits do nothing.
        if (e != units[0]) continue;
        _units.Del(units[0]);  // entity deleted, id 0 queued out
        const Entity fresh = _world.NewEntity();
        ASSERT_EQ(fresh, units[0]) << "the id comes straight back";
        _units.Add(fresh);  // queued back in, after the removal
        // No freed id is left at this point, so this one is new: 3.
        const Entity another = _world.NewEntity();
        _units.Add(another);
        _units.Del(units[1]);
        _units.Add(_world.NewEntity());  // reuses units[1]'s id
        EXPECT_EQ(filter.GetEntitiesCount(), 3) << "nothing changes while locked";
    }
    // Out 0 -> [2,1]; in 0 -> [2,1,0]; in 3 -> [2,1,0,3]; out 1 -> [2,3,0]; in 1 -> [2,3,0,1].
    EXPECT_EQ(std::vector<Entity>(filter.GetRawEntities().begin(), filter.GetRawEntities().end()),
              (std::vector<Entity>{2, 3, 0, 1}));
}

TEST_F(FilterTest, LeavingTheLoopEarlyReleasesTheLock) {
    const auto units = MakeUnits(4);
    Filter& filter = _world.Filter<Unit>().End();

    for (const Entity e : filter) {
        _units.Del(e);
        // Leaving the loop destroys its iterators, which has to release the lock and apply the
        // queued removal, taking the count from 4 to 3.
        break;
    }
    EXPECT_FALSE(filter.IsLocked());
    EXPECT_EQ(filter.GetEntitiesCount(), 3) << "the removal queued before break was applied";

    EXPECT_THROW(
        {
            for (const Entity e : filter) {
                // Stack unwinding must do the same as break: the removal queued before the throw
                // still applies, taking the count from 3 to 2.
                _units.Del(e);
                throw std::runtime_error("boom");
            }
        },
        std::runtime_error);
    EXPECT_FALSE(filter.IsLocked());
    EXPECT_EQ(filter.GetEntitiesCount(), 2);
}

TEST_F(FilterTest, MovedIteratorHoldsTheOnlyLock) {
    MakeUnits(2);
    Filter& filter = _world.Filter<Unit>().End();
    {
        Filter::Iterator first = filter.begin();
        // The lock moves along with the iterator. The emptied one must not release it again when
        // it is destroyed.
        Filter::Iterator moved = std::move(first);
        EXPECT_TRUE(filter.IsLocked());
        _units.Del(*moved);
        EXPECT_EQ(filter.GetEntitiesCount(), 2);
        Filter::Iterator other = filter.begin();
        // Before this move `other` holds a second lock. The assignment has to give that one up and
        // take over the lock of `moved`, so exactly one remains. A leaked lock would leave the
        // filter locked after the block, and one released too often would unlock it here.
        other = std::move(moved);
        EXPECT_TRUE(filter.IsLocked());
    }
    EXPECT_FALSE(filter.IsLocked());
    EXPECT_EQ(filter.GetEntitiesCount(), 1);
}

// Changes skip the lock test while no filter of the world is iterated, so the world must know
// exactly when one is: a filter not being iterated changes at once, the iterated ones (nested or
// not) wait, and everything applies once the last loop ends.
TEST_F(FilterTest, OnlyTheIteratedFiltersWaitForTheirLoopsToEnd) {
    const auto units = MakeUnits(4);
    Filter& all = _world.Filter<Unit>().End();
    Filter& calm = _world.Filter<Unit>().Exc<Stunned>().End();
    Filter& stunned = _world.Filter<Unit, Stunned>().End();
    Filter& shielded = _world.Filter<Shielded>().End();
    for (const Entity outer : all) {
        if (outer != units[0]) continue;
        for (const Entity inner : calm) {
            if (inner != units[0]) continue;
            // units[1] has to leave calm, which waits, and enter stunned, which happens at once,
            // so a single change is handled differently by each filter.
            _stunned.Add(units[1]);
            _shielded.Add(units[2]);
            EXPECT_EQ(calm.GetEntitiesCount(), 4) << "iterated: waits";
            EXPECT_EQ(stunned.GetEntitiesCount(), 1) << "not iterated: at once";
            EXPECT_EQ(shielded.GetEntitiesCount(), 1) << "not iterated: at once";
        }
        EXPECT_EQ(Sorted(calm.GetRawEntities()), Expected(calm)) << "applied when its loop ended";
        // The inner loop has ended but the outer one has not, so the world still has an iterated
        // filter while calm is free again. Unit is the only component of units[3], so the entity
        // dies too.
        _units.Del(units[3]);
        EXPECT_EQ(all.GetEntitiesCount(), 4) << "still iterated: waits";
        EXPECT_EQ(Sorted(calm.GetRawEntities()), Expected(calm)) << "no longer iterated: at once";
    }
    for (Filter* filter : {&all, &calm, &stunned, &shielded}) {
        EXPECT_FALSE(filter->IsLocked());
        EXPECT_EQ(Sorted(filter->GetRawEntities()), Expected(*filter));
    }
    // With no loop running, every change is seen at once again.
    _shielded.Del(units[2]);
    EXPECT_EQ(shielded.GetEntitiesCount(), 0);
    // units[1] still has its Unit, so it returns to calm.
    _stunned.Del(units[1]);
    EXPECT_EQ(Sorted(calm.GetRawEntities()), Expected(calm));
}

} // namespace
} // namespace engine::ecs
