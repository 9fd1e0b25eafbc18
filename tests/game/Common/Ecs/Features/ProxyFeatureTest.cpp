/*
 * Checks how features, which are ordered lists of systems, are put together and run. Systems and
 * nested features are added to a feature, the feature is added to the update group, and after Init
 * each Run calls the systems in the order they were added. The later tests cover two ready-made
 * steps, one that removes a component after use and one that marks entities for destruction.
 */
#include "Common/Ecs/Features/ProxyFeature.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Common::Ecs;
using namespace Common::Ecs::Features;

// Writes its name into a log shared with the other systems, so the log's contents show the run
// order. It holds the log by reference, so the log must outlive the runs.
class NamedSystem final : public engine::ecs::IEcsRunSystem {
public:
    NamedSystem(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Run(engine::ecs::Systems&) override { _log.push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

struct ProxyFeatureTest : testing::Test {
    engine::ecs::World world;
    engine::ecs::Systems systems{world};
    std::vector<std::string> log;

    SystemPtr Named(const std::string& name) { return std::make_shared<NamedSystem>(name, log); }
};

TEST_F(ProxyFeatureTest, NestedFeaturesAreFlattenedInPlace) {
    Feature nested;
    // Add returns the feature it added to, which allows this nesting; the inner call runs first,
    // so n1 comes before n2.
    ProxyFeature::Add(ProxyFeature::Add(nested, Named("n1")), Named("n2"));
    Feature outer;
    ProxyFeature::Add(outer, Named("a"));
    ProxyFeature::Add(outer, nested);
    ProxyFeature::Add(outer, Named("b"));
    ProxyFeature::Add(systems, outer);
    systems.Init();
    systems.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "n1", "n2", "b"}));
}

TEST_F(ProxyFeatureTest, AFeatureCopiedTwiceRunsTwicePerPass) {
    Feature feature;
    ProxyFeature::Add(feature, Named("x"));
    ProxyFeature::Add(systems, feature);
    ProxyFeature::Add(systems, feature);
    systems.Init();
    systems.Run();
    // Adding the same feature again is not filtered out as a duplicate: one system, added twice,
    // logs twice in a single run.
    EXPECT_EQ(log, (std::vector<std::string>{"x", "x"}));
}

struct Request {};
struct Flag {};

TEST_F(ProxyFeatureTest, DelHereRemovesTheFlagAndDeletesEntitiesLeftEmpty) {
    Feature feature;
    ProxyFeature::DelHere<Flag>(feature, world);
    ProxyFeature::DelHere<Request>(feature, world);
    ProxyFeature::Add(systems, feature);
    systems.Init();

    Entity onlyFlag = 0;
    EcsFactory::AddNew<Flag>(world, onlyFlag);
    Entity flagged = 0;
    // Destroy serves here as a second component that keeps the entity alive; no system in this
    // group acts on it.
    EcsFactory::AddNew<Destroy::Destroy>(world, flagged);
    EcsFactory::GetOrCreate<Flag>(flagged, world);
    systems.Run();
    // Flag was this entity's only component, so removing it deletes the entity as well.
    EXPECT_LE(world.GetEntityGen(onlyFlag), 0);
    EXPECT_TRUE(world.IsEntityAlive(flagged));
    EXPECT_FALSE(EcsFactory::Has<Flag>(flagged, world));
}

TEST_F(ProxyFeatureTest, MakeDestroyMarksOnceAndKeepsTheRequest) {
    Feature feature;
    ProxyFeature::MakeDestroy<Request>(feature);
    ProxyFeature::Add(systems, feature);
    // MakeDestroy is given no world, unlike DelHere above, and injection comes before Init so that
    // systems are complete when they start.
    systems.Inject();
    systems.Init();

    Entity fresh = 0;
    EcsFactory::AddNew<Request>(world, fresh);
    Entity alreadyMarked = 0;
    EcsFactory::AddNew<Request>(world, alreadyMarked);
    EcsFactory::GetOrCreate<Destroy::Destroy>(alreadyMarked, world);
    systems.Run();
    for (const Entity e : {fresh, alreadyMarked}) {
        EXPECT_TRUE(EcsFactory::Has<Destroy::Destroy>(e, world));
        EXPECT_TRUE(EcsFactory::Has<Request>(e, world));
        // Two components, the request and the mark: an entity that was already marked gets no
        // second mark and causes no error.
        EXPECT_EQ(world.GetComponentsCount(e), 2);
    }
}

} // namespace
