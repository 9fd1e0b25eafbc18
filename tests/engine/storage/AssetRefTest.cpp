/*
 * Checks references to assets that are stored in JSON as a name and turned into a shared object by
 * a resolver on the read context. The fixture's context looks names up in a small map, while cases
 * that want no resolver make a bare context. Reading fills both name and object, and writing puts
 * only the name back.
 */
#include "engine/storage/AssetRef.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::storage {
namespace {

struct Sprite {
    std::string File;
};

struct Card {
    AssetRef<Sprite> Art;
    std::vector<AssetRef<Sprite>> Frames;

    // One list of keys serves both reading and writing.
    template <class V>
    void Fields(V& v) {
        v("Art", Art);
        v("Frames", Frames);
    }
};

class AssetRefTest : public ::testing::Test {
protected:
    AssetRefTest() {
        _sprites["hero"] = std::make_shared<Sprite>(Sprite{"hero.png"});
        _sprites["slime"] = std::make_shared<Sprite>(Sprite{"slime.png"});
        _ctx.SetResolver<Sprite>([this](std::string_view name) -> std::shared_ptr<const Sprite> {
            const auto it = _sprites.find(std::string(name));
            // Null reports an unknown name, which the reader turns into the unresolved asset
            // error.
            return it == _sprites.end() ? nullptr : it->second;
        });
    }

    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
    ReadContext _ctx{"cards.json"};
};

TEST_F(AssetRefTest, ResolvesNamesThroughContext) {
    Card card;
    ReadJsonText(R"({"Art": "hero", "Frames": ["slime", "hero"]})", card, _ctx);

    EXPECT_EQ(card.Art.Name(), "hero");
    EXPECT_EQ(card.Art.Get(), _sprites["hero"]);
    EXPECT_TRUE(card.Art);
    EXPECT_EQ(card.Art->File, "hero.png");
    ASSERT_EQ(card.Frames.size(), 2U);
    EXPECT_EQ(card.Frames[0].Get(), _sprites["slime"]);
    EXPECT_EQ(WriteJson(card), nlohmann::json::parse(R"({"Art": "hero", "Frames": ["slime", "hero"]})"));
}

TEST_F(AssetRefTest, NullOrEmptyNameIsAnEmptyReference) {
    Card card;
    // Filled beforehand so the test can see that a null in the text clears both the old name and
    // the old object.
    card.Art = AssetRef<Sprite>("old", _sprites["hero"]);
    ReadContext bare("cards.json"); // no resolver needed when nothing is named
    ReadJsonText(R"({"Art": null, "Frames": [""]})", card, bare);

    EXPECT_FALSE(card.Art);
    EXPECT_EQ(card.Art.Name(), "");
    ASSERT_EQ(card.Frames.size(), 1U);
    EXPECT_FALSE(card.Frames[0]);
    EXPECT_TRUE(WriteJson(card)["Art"].is_null());
}

TEST_F(AssetRefTest, UnresolvedNamesNameFileKeyAndAsset) {
    ReadContext bare("cards.json");
    struct Case {
        const char* Json;
        ReadContext* Ctx;
        const char* Message;
    };
    // The first and third cases share one context, so a key path left over from the first error
    // would show up in the third message.
    const Case cases[] = {
        {R"({"Frames": ["hero", "ghost"]})", &_ctx, R"(cards.json: key "Frames[1]": unresolved asset "ghost")"},
        {R"({"Art": "hero"})", &bare, R"(cards.json: key "Art": no resolver for asset "hero")"},
        {R"({"Art": 5})", &_ctx, R"(cards.json: key "Art": expected an asset name, got 5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        Card card;
        try {
            ReadJsonText(c.Json, card, *c.Ctx);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), std::string(c.Message));
        }
    }
}

} // namespace
} // namespace engine::storage
