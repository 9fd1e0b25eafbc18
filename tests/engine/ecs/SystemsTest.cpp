/*
 * Checks how Systems drives its systems through their phases. Each phase runs over all systems in
 * the order they were added before the next phase starts, and a system takes part only in phases
 * whose interface it implements. The systems write to a journal passed in as the shared object, so
 * the order of its lines shows the order of the calls.
 */
#include "engine/ecs/Systems.h"

#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::ecs {
namespace {

struct Journal {
    std::vector<std::string> Lines;
};

// Writes "<name>.<phase>" to the shared journal for every phase it takes part in.
class AllPhases final : public IEcsPreInitSystem,
                        public IEcsInitSystem,
                        public IEcsRunSystem,
                        public IEcsDestroySystem,
                        public IEcsPostDestroySystem {
public:
    explicit AllPhases(std::string name) : _name(std::move(name)) {}
    void PreInit(Systems& s) override { Write(s, "PreInit"); }
    void Init(Systems& s) override { Write(s, "Init"); }
    void Run(Systems& s) override { Write(s, "Run"); }
    void Destroy(Systems& s) override { Write(s, "Destroy"); }
    void PostDestroy(Systems& s) override { Write(s, "PostDestroy"); }

private:
    // The journal is fetched by type and used without a null check, so these systems need a
    // Systems built with a Journal.
    void Write(Systems& s, const char* phase) { s.GetShared<Journal>()->Lines.push_back(_name + "." + phase); }
    std::string _name;
};

// Implements a single phase, so it must be passed over in all the others.
class RunOnly final : public IEcsRunSystem {
public:
    void Run(Systems& s) override { s.GetShared<Journal>()->Lines.push_back("run-only.Run"); }
};

class SystemsTest : public ::testing::Test {
protected:
    World _world;
    Journal _journal;
    // Declared last because it uses the world and the journal, which must be built before it and
    // outlive it.
    Systems _systems{_world, &_journal};
};

TEST_F(SystemsTest, PhasesRunInOrderAcrossAllSystems) {
    auto a = std::make_shared<AllPhases>("a");
    _systems.Add(a).Add(std::make_shared<RunOnly>()).Add(std::make_shared<AllPhases>("b"));
    _systems.Init();
    _systems.Run();
    _systems.Destroy();
    // The second call must add no lines: the expected list holds one Destroy and one PostDestroy
    // for each AllPhases system.
    _systems.Destroy();

    const std::vector<std::string> expected = {
        "a.PreInit", "b.PreInit", "a.Init",    "b.Init",        "a.Run",        "run-only.Run",
        "b.Run",     "a.Destroy", "b.Destroy", "a.PostDestroy", "b.PostDestroy",
    };
    EXPECT_EQ(_journal.Lines, expected);
    EXPECT_TRUE(_systems.IsDestroyed());
}

TEST_F(SystemsTest, SystemAddedTwiceTakesPartTwice) {
    auto a = std::make_shared<AllPhases>("a");
    // The list keeps both entries, so two runs of two entries give four a.Run lines.
    _systems.Add(a).Add(a);
    EXPECT_EQ(_systems.GetAllSystems().size(), 2u);
    EXPECT_EQ(_systems.GetAllSystems()[1], a);
    _systems.Init();
    _systems.Run();
    _systems.Run();
    EXPECT_EQ(_journal.Lines,
              (std::vector<std::string>{"a.PreInit", "a.PreInit", "a.Init", "a.Init", "a.Run", "a.Run", "a.Run",
                                        "a.Run"}));
}

TEST_F(SystemsTest, SharedObjectOnlyUnderItsOwnType) {
    EXPECT_EQ(_systems.GetShared<Journal>(), &_journal);
    // Asking for another type gives null, not the journal's address under a wrong type.
    EXPECT_EQ(_systems.GetShared<int>(), nullptr);
    EXPECT_EQ(&_systems.GetWorld(), &_world);

    Systems bare(_world);
    EXPECT_EQ(bare.GetShared<Journal>(), nullptr);
}

} // namespace
} // namespace engine::ecs
