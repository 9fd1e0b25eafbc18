/*
 * Checks that each key has a name which leads back to the same key in any letter case, and that
 * unknown names give no key.
 */
#include "engine/input/Key.h"

#include <gtest/gtest.h>

namespace {

using engine::input::Key;

TEST(Key, NamesRoundTripIgnoringCase) {
    // Relies on the key values running without gaps from 0 to KeyCount - 1.
    for (int i = 0; i < engine::input::KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        const auto name = engine::input::KeyName(key);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(engine::input::KeyFromName(name), key) << name;
    }
    EXPECT_EQ(engine::input::KeyName(Key::Alpha1), "Alpha1");
    EXPECT_EQ(engine::input::KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(engine::input::KeyFromName("f12"), Key::F12);
    EXPECT_FALSE(engine::input::KeyFromName("Hyper").has_value());
    EXPECT_FALSE(engine::input::KeyFromName("").has_value());
}

} // namespace
