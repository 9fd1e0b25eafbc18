/*
 * Covers the parent and child links between entities: linking, moving, unlinking, listing
 * descendants and refusing links that would break the tree. A link has two halves, EcsParent on
 * the child and an ordered list in EcsChilds on the parent, and the tests check that both change
 * together. They work on a bare world without systems or scene objects. The last test compares
 * batch unlinking with the one-by-one version on equal trees.
 */
#include "Common/Ecs/Destroy/EcsParentFactory.h"

#include "Common/Ecs/EcsFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using Common::Ecs::Destroy::EcsChilds;
using Common::Ecs::Destroy::EcsParent;
using Common::Ecs::Destroy::EcsParentFactory;

struct Mark {};

struct EcsParentFactoryTest : testing::Test {
    engine::ecs::World world;

    PackedEntityPtr Make() {
        const auto entity = world.NewEntity();
        // Mark gives the entity a component of its own, so removing its links does not leave it
        // empty.
        EcsFactory::GetOrCreate<Mark>(entity, world);
        return EcsFactory::GetPackedEntity(entity, world);
    }
    std::vector<PackedEntityPtr> ChildsOf(const PackedEntityPtr& parent) {
        return EcsFactory::Get<EcsChilds>(parent->Entity).Childs();
    }
};

TEST_F(EcsParentFactoryTest, RecursiveChildsListEachLevelBeforeTheNext) {
    const auto parent = Make();
    const auto c1 = Make();
    const auto c2 = Make();
    const auto g1 = Make();
    const auto g2 = Make();
    const auto gg = Make();
    EcsParentFactory::SetParent(c1, parent);
    EcsParentFactory::SetParent(c2, parent);
    EcsParentFactory::SetParent(g1, c1);
    EcsParentFactory::SetParent(g2, c2);
    EcsParentFactory::SetParent(gg, g1);

    // A node's direct children are listed first, then the walk goes down into each of them in
    // turn. Here c1 and c2 come first, then g1 and gg below c1, then g2 below c2, so the deeper gg
    // stands before g2.
    EXPECT_EQ(EcsParentFactory::GetChilds(parent, true), (std::vector{c1, c2, g1, gg, g2}));
    EXPECT_EQ(EcsParentFactory::GetChilds(parent, false), (std::vector{c1, c2}));
    EXPECT_TRUE(EcsParentFactory::GetChilds(gg, true).empty());
    EXPECT_TRUE(EcsParentFactory::GetChilds(nullptr, true).empty());
}

TEST_F(EcsParentFactoryTest, SetParentMovesTheEntityToTheEndOfItsNewParent) {
    const auto first = Make();
    const auto second = Make();
    const auto other = Make();
    const auto child = Make();
    EcsParentFactory::SetParent(other, second);
    EcsParentFactory::SetParent(child, first);
    // Moving needs no Unparent first: SetParent takes the child out of the old list and appends it
    // to the new one, behind other.
    EcsParentFactory::SetParent(child, second);

    EXPECT_TRUE(ChildsOf(first).empty());
    EXPECT_EQ(ChildsOf(second), (std::vector{other, child}));
    EXPECT_EQ(EcsFactory::Get<EcsParent>(child->Entity).Entity, second);

    EcsParentFactory::Unparent(child);
    EXPECT_EQ(ChildsOf(second), (std::vector{other}));
    EXPECT_FALSE(EcsFactory::Has<EcsParent>(child->Entity));
    // Nothing to undo twice.
    EcsParentFactory::Unparent(child);
    EcsParentFactory::Unparent(nullptr);
}

TEST_F(EcsParentFactoryTest, ParentingUnderItselfOrADescendantIsRefusedAndChangesNothing) {
    const auto root = Make();
    const auto child = Make();
    const auto grandChild = Make();
    EcsParentFactory::SetParent(child, root);
    EcsParentFactory::SetParent(grandChild, child);

    struct Case {
        PackedEntityPtr Entity;
        PackedEntityPtr Parent;
    };
    // Each pair would close a loop: root under itself, its child or its grandchild, and child
    // under its own child. With a loop in the links the recursive walk would not end.
    for (const Case& c : {Case{root, root}, Case{root, child}, Case{root, grandChild}, Case{child, grandChild}}) {
        EXPECT_THROW(EcsParentFactory::SetParent(c.Entity, c.Parent), std::invalid_argument);
    }
    EXPECT_FALSE(EcsFactory::Has<EcsParent>(root->Entity));
    EXPECT_EQ(ChildsOf(root), (std::vector{child}));
    EXPECT_EQ(ChildsOf(child), (std::vector{grandChild}));
    // The links stay a tree, so the recursive walk ends.
    EXPECT_EQ(EcsParentFactory::GetChilds(root, true), (std::vector{child, grandChild}));
}

TEST_F(EcsParentFactoryTest, AStaleReferenceIsRefusedAsEitherEnd) {
    const auto parent = Make();
    const auto gone = Make();
    // The reference still holds an id, but the entity behind it is gone, so SetParent must reject
    // it both as the child and as the parent.
    world.DelEntity(gone->Entity.Id);
    EXPECT_THROW(EcsParentFactory::SetParent(gone, parent), std::invalid_argument);
    EXPECT_THROW(EcsParentFactory::SetParent(parent, gone), std::invalid_argument);
}

TEST_F(EcsParentFactoryTest, ChildsOfATypeLeaveOutInvalidAndUntaggedChildren) {
    struct Wanted {};
    const auto parent = Make();
    const auto wanted = Make();
    const auto plain = Make();
    const auto gone = Make();
    for (const auto& child : {wanted, plain, gone}) EcsParentFactory::SetParent(child, parent);
    EcsFactory::GetOrCreate<Wanted>(wanted->Entity);
    // The tag is set before the deletion, so this child is left out because it is invalid and not
    // because it lacks the tag.
    EcsFactory::GetOrCreate<Wanted>(gone->Entity);
    world.DelEntity(gone->Entity.Id);

    EXPECT_EQ(EcsParentFactory::GetChilds<Wanted>(parent), (std::vector{wanted}));
    // The gone child stays listed as an invalid reference.
    EXPECT_EQ(ChildsOf(parent).size(), 3U);
}

// Unlinking many at once must leave what unlinking them one by one leaves.
TEST_F(EcsParentFactoryTest, UnparentAllLeavesWhatUnparentOneByOneLeaves) {
    struct Case {
        const char* Name;
        std::vector<int> Leaving; // indices into {c0..c4, g0, g1, parent}
    };
    // The indices follow the order in which all is filled: 0 to 4 are the parent's children, 5 and
    // 6 hang under child 1, and 7 is the parent. So {1, 5, 3, 6} unlinks child 1 and also both of
    // its own children, with another child in between.
    const Case cases[] = {
        {"every child in order", {0, 1, 2, 3, 4}},
        {"last first", {4, 3, 2, 1, 0}},
        {"children and grandchildren", {1, 5, 3, 6}},
        {"the parentless root and a repeat", {7, 2, 2}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::vector<std::vector<bool>>> results;
        // Each run builds a fresh tree whose ids may differ, so the results are compared by
        // position in all and not by entity.
        for (const bool batch : {false, true}) {
            const auto parent = Make();
            std::vector<PackedEntityPtr> all;
            for (int i = 0; i < 5; ++i) {
                all.push_back(Make());
                EcsParentFactory::SetParent(all.back(), parent);
            }
            for (int i = 0; i < 2; ++i) {
                all.push_back(Make());
                EcsParentFactory::SetParent(all.back(), all[1]);
            }
            all.push_back(parent);
            std::vector<PackedEntityPtr> leaving;
            for (const int index : c.Leaving) leaving.push_back(all[static_cast<size_t>(index)]);
            if (batch) {
                EcsParentFactory::UnparentAll(leaving);
            } else {
                for (const auto& entity : leaving) EcsParentFactory::Unparent(entity);
            }
            // For each entity: whether it still has a parent, then which entities its list holds, in order.
            std::vector<std::vector<bool>> links;
            for (const auto& entity : all) {
                std::vector<bool> line{EcsFactory::Has<EcsParent>(entity->Entity)};
                if (EcsFactory::Has<EcsChilds>(entity->Entity)) {
                    for (const auto& child : ChildsOf(entity)) {
                        // Each child becomes a row of eight flags with a single true at its place
                        // in all. Child 1 with its links intact gives one parent flag and two
                        // rows, 17 values, with the true at place 5 in the first row and 6 in the
                        // second.
                        for (const auto& other : all) line.push_back(other == child);
                    }
                }
                links.push_back(line);
            }
            results.push_back(links);
            for (const auto& entity : all) world.DelEntity(entity->Entity.Id);
        }
        EXPECT_EQ(results[1], results[0]);
    }
}

} // namespace
