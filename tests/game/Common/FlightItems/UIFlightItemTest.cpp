/*
 * Registers the shipped icon templates and checks that both names give an item with an icon and a
 * label, that the setters reach the sprite name and the text, and that an empty text switches the
 * label's object off.
 */
#include "Common/FlightItems/UIFlightItem.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// The shipped icons: every flight of both scenes instantiates one of these two by name.
TEST(UIFlightItem, ShippedTemplatesShowTheIconAndHideAnEmptyText) {
    engine::scene::SceneManager scenes;
    scenes.RegisterBuilder("Play", [](engine::scene::Scene&) {});
    scenes.LoadScene("Play");
    engine::scene::TemplateRegistry templates{&scenes};
    Common::FlightItems::RegisterFlightItemTemplates(templates);
    for (const char* name : {"UIFlightItem", "UIStatItem"}) {
        SCOPED_TRACE(name);
        auto* item = templates.Instantiate(name).GetComponent<Common::FlightItems::UIFlightItem>();
        // A failed ASSERT leaves the test here, before the null pointer would be used below.
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->Icon(), nullptr);
        ASSERT_NE(item->Label(), nullptr);
        item->SetIcon("coin");
        item->SetText("+5");
        EXPECT_EQ(item->Icon()->SpriteName, "coin");
        EXPECT_EQ(item->Label()->GetText(), "+5");
        item->SetText("");
        // The object's own flag is read, so an inactive parent could not make this pass.
        EXPECT_FALSE(item->Label()->GetObject().IsActiveSelf());
    }
}

} // namespace
