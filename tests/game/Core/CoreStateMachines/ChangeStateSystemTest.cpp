/*
 * Checks how posted requests move one state machine entity from phase to phase. A test gives the
 * machine a phase tag, posts requests through the service and runs the systems: the transitions
 * swap the tag and call the hook, and the destroy step then removes the requests. The outcome is
 * read back from the phase tags, the shared hook list, the warnings logged and the number of
 * requests left. The last test posts the same kind of change through a table looked up by phase
 * names.
 */
#include "Core/CoreStateMachines/ChangeStateSystem.h"

#include "Common/Ecs/Destroy/DestroySystems.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreTransitions.h"

#include "engine/core/Log.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Core::CoreStateMachines;

// A transition whose hook writes its target phase into a shared log.
template <class From, class To>
class LoggedChange final : public ChangeStateSystem<From, To> {
public:
    // The log is held by reference, so the vector must outlive the system; the fixture declares
    // hooks before systems for that reason.
    explicit LoggedChange(std::vector<std::string>& log) : _log(log) {}

protected:
    // Appends instead of setting a flag, so a hook that ran twice would leave two entries and fail
    // the comparison.
    void OnChanged() override { _log.emplace_back(To::Name); }

private:
    std::vector<std::string>& _log;
};

// A machine in a given phase with the end of a battle's transitions, in the machine's order
// (victory before defeat), and the destroy step that removes consumed requests.
struct ChangeStateSystemTest : testing::Test {
    std::shared_ptr<Common::Ecs::Shared::CoreSharedData> shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
    Common::Ecs::Shared::SharedDataProvider provider;
    // Bound to the provider before SetUp gives that provider its shared data, so requests are
    // posted from the test bodies and not earlier.
    CoreStateMachineService service{provider};
    std::vector<std::string> hooks;
    std::unique_ptr<engine::ecs::Systems> systems;
    engine::ecs::Entity machine = 0;
    engine::core::RecordingLog log;

    void SetUp() override {
        // The world comes first: World() dereferences this pointer, and the systems below are
        // built on it.
        shared->World = std::make_unique<engine::ecs::World>();
        provider.SetSharedData(shared);
        systems = std::make_unique<engine::ecs::Systems>(World());
        // The order of adding decides which of two competing requests is applied, so it is part of
        // what the tests check.
        systems->Add(std::make_shared<LoggedChange<StartAutoBattleState, AutoBattleState>>(hooks));
        systems->Add(std::make_shared<LoggedChange<AutoBattleState, EndAutoBattleState>>(hooks));
        systems->Add(std::make_shared<LoggedChange<AutoBattleState, WinGameState>>(hooks));
        systems->Add(std::make_shared<LoggedChange<AutoBattleState, LoseGameState>>(hooks));
        // Added after the transitions, so a request is still there when its transition looks for
        // it and is gone once the pass ends.
        systems->Add(std::make_shared<Common::Ecs::Destroy::DestroyEntitySystem>());
        systems->Init();
        // Stores the new entity in machine. It has no phase tag yet, so a test calls Enter before
        // it expects a transition to apply.
        Common::Ecs::EcsFactory::AddNew<CoreStateMachine>(World(), machine);
    }
    void TearDown() override { systems->Destroy(); }

    engine::ecs::World& World() const { return *shared->World; }

    template <class State>
    void Enter() {
        // Adds a tag without taking any other away; a caller that changes phase this way must
        // delete the old tag itself.
        World().GetPool<State>().Add(machine);
    }

    // Every phase tag the machine carries.
    std::vector<std::string> Phases() const {
        std::vector<std::string> phases;
        // The argument is there for its type alone: the lambda turns it back into Tag to pick the
        // pool.
        const auto add = [&](auto tag) {
            using Tag = decltype(tag);
            if (World().GetPool<Tag>().Has(machine)) phases.emplace_back(Tag::Name);
        };
        add(StartAutoBattleState{});
        add(AutoBattleState{});
        add(EndAutoBattleState{});
        add(WinGameState{});
        add(LoseGameState{});
        return phases;
    }

    template <class From, class To>
    int RequestsLeft() const {
        // A request's type is made from both phases, so this counts one pair and says nothing
        // about requests for another.
        return World().Filter<ChangeState<From, To>>().End().GetEntitiesCount();
    }
};

TEST_F(ChangeStateSystemTest, ARequestFromTheHeldPhaseSwapsTheTagRunsTheHookOnceAndIsConsumed) {
    Enter<StartAutoBattleState>();
    service.ChangeState<StartAutoBattleState, AutoBattleState>();
    systems->Run();
    // Comparing the whole list also shows that the StartAutoBattleState tag is gone, not just that
    // the new one was added.
    EXPECT_EQ(Phases(), (std::vector<std::string>{"AutoBattleState"}));
    EXPECT_EQ(hooks, (std::vector<std::string>{"AutoBattleState"}));
    EXPECT_EQ((RequestsLeft<StartAutoBattleState, AutoBattleState>()), 0);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 0);
    // Nothing pending: a later pass changes nothing.
    systems->Run();
    EXPECT_EQ(hooks.size(), 1u);
}

// A stale request, a repeated one and both ends of one battle: only the first that the machine's
// phase allows is applied, the rest are dropped with a warning, and the machine keeps one phase.
TEST_F(ChangeStateSystemTest, OnlyARequestFromTheHeldPhaseIsAppliedTheOthersAreDroppedWithAWarning) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing; the service
        // comes in as the argument.
        void (*Post)(const CoreStateMachineService&);
        std::vector<std::string> Hooks;
        std::vector<std::string> Phases;
        int Warnings;
    };
    const Case cases[] = {
        {"a From the machine is not in",
         [](const CoreStateMachineService& s) { s.ChangeState<StartAutoBattleState, AutoBattleState>(); },
         {},
         {"AutoBattleState"},
         1},
        {"the same request twice in one pass",
         [](const CoreStateMachineService& s) {
             // The first request moves the machine to EndAutoBattleState; the second then finds
             // AutoBattleState gone. That gives one hook and one warning.
             s.ChangeState<AutoBattleState, EndAutoBattleState>();
             s.ChangeState<AutoBattleState, EndAutoBattleState>();
         },
         {"EndAutoBattleState"},
         {"EndAutoBattleState"},
         1},
        {"defeat and victory in one pass",
         [](const CoreStateMachineService& s) {
             // Defeat is posted first, yet victory is applied, because its system was added before
             // the defeat one. The order of the systems decides, not the order of posting.
             s.ChangeState<AutoBattleState, LoseGameState>();
             s.ChangeState<AutoBattleState, WinGameState>();
         },
         {"WinGameState"},
         {"WinGameState"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one machine, so the tags an earlier case can leave behind are removed
        // before AutoBattleState is added afresh.
        World().GetPool<EndAutoBattleState>().Del(machine);
        World().GetPool<WinGameState>().Del(machine);
        World().GetPool<AutoBattleState>().Del(machine);
        Enter<AutoBattleState>();
        hooks.clear();
        log.Clear();
        c.Post(service);
        systems->Run();
        EXPECT_EQ(hooks, c.Hooks);
        EXPECT_EQ(Phases(), c.Phases);
        EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), c.Warnings);
        // Dropped requests go through the destroy step like applied ones.
        EXPECT_EQ((RequestsLeft<StartAutoBattleState, AutoBattleState>()), 0);
        EXPECT_EQ((RequestsLeft<AutoBattleState, EndAutoBattleState>()), 0);
        EXPECT_EQ((RequestsLeft<AutoBattleState, LoseGameState>()), 0);
        EXPECT_EQ((RequestsLeft<AutoBattleState, WinGameState>()), 0);
    }
}

// The headless run-state command posts through this table: only the twelve pairs exist.
TEST_F(ChangeStateSystemTest, TheTransitionTableNamesTheTwelveChangesAndPostsEach) {
    EXPECT_EQ(CoreTransitions().size(), 12u);
    // A pair outside the table gives a null pointer, both for a change between two end phases and
    // for a step backwards.
    EXPECT_EQ(FindCoreTransition("WinGameState", "LoseGameState"), nullptr);
    EXPECT_EQ(FindCoreTransition("AutoBattleState", "StartAutoBattleState"), nullptr);
    const auto* win = FindCoreTransition("AutoBattleState", "WinGameState");
    ASSERT_NE(win, nullptr);
    Enter<AutoBattleState>();
    EXPECT_EQ(CurrentCoreStateName(World()), "AutoBattleState");
    win->Post(service);
    systems->Run();
    EXPECT_EQ(CurrentCoreStateName(World()), "WinGameState");
    // Addresses are compared, not names, so a pair listed twice would fail: the lookup cannot
    // return both entries.
    for (const auto& transition : CoreTransitions()) {
        EXPECT_EQ(FindCoreTransition(transition.From, transition.To), &transition) << transition.From << " " << transition.To;
    }
}

} // namespace
