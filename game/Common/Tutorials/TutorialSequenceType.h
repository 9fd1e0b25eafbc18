#pragma once

namespace Common::Tutorials {

// Names a guided sequence whose completion the save record keeps.
enum class TutorialSequenceType : int {
    Unknown = 0,
    FirstBuyTalent = 1,
    FirstEquip = 2,
    FirstOpenShopChest = 3,
    FirstPlaceFigureToField = 4,
};

} // namespace Common::Tutorials
