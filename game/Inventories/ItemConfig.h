#pragma once
#include "Common/ConfigRecords.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Inventories {

// A countable thing the player owns, counted in the save record under its id.
class ItemConfig final : public Common::IId {
public:
    std::string Id;
    std::string Title;
    std::string TextSpriteName;
    std::string HintDescription;
    glm::vec4 HintTitleColor{1, 1, 1, 1};
    std::string Sprite;
    std::vector<std::string> FlightItemSprites;
    std::string RewardCellPrefab;

    [[nodiscard]] std::string GetId() const override { return Id; }
    void SetId(std::string id) override { Id = std::move(id); }

    // The item's inline sprite in rich text: <sprite name="TextSpriteName">.
    [[nodiscard]] std::string GetIconString() const { return "<sprite name=\"" + TextSpriteName + "\">"; }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("TextSpriteName", TextSpriteName);
        v("HintDescription", HintDescription);
        v("HintTitleColor", HintTitleColor);
        v("Sprite", Sprite);
        v("FlightItemSprites", FlightItemSprites);
        v("RewardCellPrefab", RewardCellPrefab);
    }
};

} // namespace Inventories
