/*
 * Writes and reads objects held through base-class pointers, using a "$type" tag to recover the
 * concrete class. Small structs describe themselves through a Fields template, which the same
 * visitor calls serve for both reading and writing. They are registered per base class during
 * static initialisation, before any test runs. The tests then cover round trips, exact error
 * messages, and conflicts between registrations.
 */
#include "engine/storage/TypeRegistry.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::storage {
namespace {

// Serves as base and as a usable type of its own. The virtual destructor makes it polymorphic,
// which typeid and dynamic_cast need in order to see the real class.
struct Unit {
    virtual ~Unit() = default;
    std::string Name;
    int Hp = 10;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Hp", Hp);
    }
};

struct Archer : Unit {
    int Range = 3;

    template <class V>
    void Fields(V& v) {
        // The base fields are visited explicitly; without this call Name and Hp would be missing
        // from an Archer's JSON.
        Unit::Fields(v);
        v("Range", Range);
    }
};

struct Knight : Unit {
    bool Mounted = false;

    template <class V>
    void Fields(V& v) {
        Unit::Fields(v);
        v("Mounted", Mounted);
    }
};

// Never registered: writing one must fail loudly rather than lose its fields.
struct Spy : Unit {};

// Abstract, so unlike Unit it cannot be created when the tag is absent.
struct Banner {
    virtual ~Banner() = default;
    [[nodiscard]] virtual int Width() const = 0;
};

struct Flag : Banner {
    int Size = 1;
    [[nodiscard]] int Width() const override { return Size; }

    template <class V>
    void Fields(V& v) {
        v("Size", Size);
    }
};

struct Army {
    std::vector<std::shared_ptr<Unit>> Units;
    std::shared_ptr<Unit> Leader;
    // Pointing to const does not need a separate registration: Flag is registered under plain
    // Banner.
    std::shared_ptr<const Banner> Colours;

    template <class V>
    void Fields(V& v) {
        v("Units", Units);
        v("Leader", Leader);
        v("Colours", Colours);
    }
};

// Initialising this constant performs the registrations. The && chain runs them in order and would
// skip the rest after a false result.
const bool registered = TypeRegistry::Register<Unit, Archer>("Archer") &&
                        TypeRegistry::Register<Unit, Knight>("Knight") &&
                        TypeRegistry::Register<Banner, Flag>("Flag");

// Uses a fixed file name, which is why the expected error messages begin with "army.json".
Army Read(std::string_view text) {
    Army army;
    ReadJsonText(text, army, "army.json");
    return army;
}

TEST(TypeRegistry, RoundTripKeepsDynamicTypes) {
    ASSERT_TRUE(registered);
    Army army;
    auto archer = std::make_shared<Archer>();
    archer->Name = "Ann";
    archer->Range = 7;
    auto knight = std::make_shared<Knight>();
    knight->Hp = 30;
    knight->Mounted = true;
    auto plain = std::make_shared<Unit>();
    plain->Name = "Pip";
    // Covers two derived types, the declared type itself, and a null pointer, which must keep its
    // place in the list.
    army.Units = {archer, knight, plain, nullptr};
    army.Leader = knight;
    auto flag = std::make_shared<Flag>();
    flag->Size = 4;
    army.Colours = flag;

    const auto j = WriteJson(army);
    EXPECT_EQ(j["Units"][0]["$type"], "Archer");
    EXPECT_EQ(j["Units"][1]["$type"], "Knight");
    EXPECT_FALSE(j["Units"][2].contains("$type")); // the declared type needs no tag
    EXPECT_TRUE(j["Units"][3].is_null());

    const Army back = Read(j.dump());
    ASSERT_EQ(back.Units.size(), 4U);
    const auto* readArcher = dynamic_cast<const Archer*>(back.Units[0].get());
    ASSERT_NE(readArcher, nullptr);
    EXPECT_EQ(readArcher->Name, "Ann");
    EXPECT_EQ(readArcher->Range, 7);
    const auto* readKnight = dynamic_cast<const Knight*>(back.Units[1].get());
    ASSERT_NE(readKnight, nullptr);
    EXPECT_EQ(readKnight->Hp, 30);
    EXPECT_TRUE(readKnight->Mounted);
    ASSERT_NE(back.Units[2], nullptr);
    // typeid demands exactly Unit, whereas a dynamic_cast to Unit would also accept an Archer or
    // Knight.
    EXPECT_EQ(typeid(*back.Units[2]), typeid(Unit));
    EXPECT_EQ(back.Units[2]->Name, "Pip");
    EXPECT_EQ(back.Units[3], nullptr);
    ASSERT_NE(back.Colours, nullptr);
    EXPECT_EQ(back.Colours->Width(), 4);
}

TEST(TypeRegistry, AbsentTypeReadsTheDeclaredType) {
    // Range belongs to Archer, but without a tag it does not influence the choice of type, and the
    // unknown key raises no error.
    const Army army = Read(R"({"Leader": {"Name": "Bob", "Range": 9}})");
    ASSERT_NE(army.Leader, nullptr);
    EXPECT_EQ(typeid(*army.Leader), typeid(Unit));
    EXPECT_EQ(army.Leader->Name, "Bob");
}

TEST(TypeRegistry, BadPolymorphicValuesNameFileAndKey) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    // Messages give the full path to the value, such as Units[1].$type for the second element.
    // "Flag" is a registered name, yet it is unknown under Leader because names are looked up per
    // base class.
    const Case cases[] = {
        {R"({"Units": [{}, {"$type": "Wizard"}]})", R"(army.json: key "Units[1].$type": unknown type "Wizard")"},
        {R"({"Leader": {"$type": "Flag"}})", R"(army.json: key "Leader.$type": unknown type "Flag")"},
        {R"({"Leader": {"$type": 5}})", R"(army.json: key "Leader.$type": expected a type name, got 5)"},
        {R"({"Units": [{"$type": "Archer", "Range": "far"}]})",
         R"(army.json: key "Units[0].Range": expected an integer, got "far")"},
        {R"({"Colours": {"Size": 2}})", R"(army.json: key "Colours": missing "$type" for an abstract type)"},
        {R"({"Leader": "Bob"})", R"(army.json: key "Leader": expected an object or null, got "Bob")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        try {
            Read(c.Json);
            // Reached only if Read did not throw; otherwise a missing error would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), std::string(c.Message));
        }
    }
}

TEST(TypeRegistry, NameBelongsToOneType) {
    // Repeating an identical registration is accepted. The extra parentheses keep the macro from
    // splitting its argument at the template's comma.
    EXPECT_TRUE((TypeRegistry::Register<Unit, Archer>("Archer")));
    EXPECT_THROW((TypeRegistry::Register<Unit, Knight>("Archer")), std::logic_error);
    const auto* entry = TypeRegistry::FindByName<Unit>("Archer");
    ASSERT_NE(entry, nullptr);
    // The refused Knight registration must leave the original entry in place.
    EXPECT_EQ(entry->Type, std::type_index(typeid(Archer)));
}

TEST(TypeRegistry, WritingUnregisteredTypeFails) {
    Army army;
    // Spy adds no fields of its own, but its dynamic type differs from the declared Unit, so a tag
    // would be needed and none is registered.
    army.Leader = std::make_shared<Spy>();
    EXPECT_THROW((void)WriteJson(army), DataError);
}

} // namespace
} // namespace engine::storage
