/*
 * Checks an object pool with callbacks for making, handing out and taking back items. Free items
 * wait in a queue, so the one returned first is handed out first, and a new one is made only when
 * the queue is empty. With a cap, the pool takes back the oldest item in use instead of making
 * more.
 */
#include "Common/Pools/Pool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Common::Pools::Pool;

struct PoolTest : testing::Test {
    int made = 0;
    std::vector<std::string> log;

    Pool<int> Make(int preload, std::optional<int> cap = std::nullopt) {
        // Items are numbered from 1 as they are made, so a value tells its age. The callbacks
        // capture the fixture, so a pool must not outlive it.
        auto make = [this] { return ++made; };
        auto get = [this](int& item) { log.push_back("get " + std::to_string(item)); };
        auto ret = [this](int& item) { log.push_back("return " + std::to_string(item)); };
        return cap ? Pool<int>(make, get, ret, preload, *cap) : Pool<int>(make, get, ret, preload);
    }
};

TEST_F(PoolTest, PreloadedItemsAreReturnedOnceAndServeTheFirstGets) {
    auto pool = Make(3);
    // Preloading runs the return callback, not the get one.
    EXPECT_EQ(log, (std::vector<std::string>{"return 1", "return 2", "return 3"}));
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.Get(), 4);
}

TEST_F(PoolTest, ItemsComeBackInTheOrderTheyWereGivenBack) {
    auto pool = Make(0);
    const int a = pool.Get();
    const int b = pool.Get();
    const int c = pool.Get();
    pool.Return(c);
    pool.Return(a);
    pool.Return(b);
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.ActiveItems().size(), 3u);
}

TEST_F(PoolTest, AtTheCapTheOldestHandedOutItemIsRecycled) {
    auto pool = Make(0, 2);
    const int first = pool.Get();
    pool.Get();
    log.clear();
    // Items 1 and 2 are out and the cap is 2, so 1 is returned and handed out again. It moves to
    // the end of the active list, which makes 2 the next to be recycled.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(log, (std::vector<std::string>{"return 1", "get 1"}));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.ActiveItems(), (std::vector<int>{2, 1}));
}

} // namespace
