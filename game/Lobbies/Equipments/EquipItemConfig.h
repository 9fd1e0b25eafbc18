/*
 * Identifies a kind of equipment by its id alone, which is read and set through the common id
 * interface and visited as "Id".
 */
#pragma once
#include "Common/ConfigRecords.h"

#include <string>

namespace Lobbies::Equipments {

// One kind of equipment item.
class EquipItemConfig final : public Common::IId {
public:
    std::string Id;

    [[nodiscard]] std::string GetId() const override { return Id; }
    void SetId(std::string id) override { Id = std::move(id); }

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
    }
};

} // namespace Lobbies::Equipments
