#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine::ui {
class Text;
}

namespace Inventories {

class InventoryService;
struct ItemData;

// A cost or count on a lobby button, as rich text: the item's icon and its number, optionally
// coloured by whether the player holds enough.
class ItemCell final : public engine::scene::Component {
public:
    struct Settings {
        // Put between the icon and the number.
        std::string SeparatorIconAndCount;
        // With OverrideColor: "held/needed" instead of the needed count alone.
        bool ShowCurrentItemCount = false;
        // Colours the number by whether the held count covers the needed one.
        bool OverrideColor = false;
        glm::vec4 HasItemColor{1, 1, 1, 1};
        glm::vec4 NotHasItemColor{1, 0, 0, 1};
    };

    // itemText may be null: the cell then shows nothing.
    void Setup(engine::ui::Text* itemText, Settings settings);

    void UpdateView(const ItemData& itemData, const InventoryService& inventoryService);
    // Shows or hides the cell's own object.
    void SafeSetActive(bool isActive);

private:
    std::string _separatorIconAndCount;
    bool _showCurrentItemCount = false;
    bool _overrideColor = false;
    glm::vec4 _hasItemColor{1, 1, 1, 1};
    glm::vec4 _notHasItemColor{1, 0, 0, 1};
    engine::scene::Handle<engine::ui::Text> _itemText;
};

} // namespace Inventories
