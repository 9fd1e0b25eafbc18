/*
 * Turns event fields into JSON text, each value written as the type its variant holds.
 */
#include "engine/services/OutsideServices.h"

#include <nlohmann/json.hpp>

namespace engine::services {

std::string ToJsonText(const EventFields& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) {
        // A repeated name overwrites the earlier value but keeps its place.
        std::visit([&object, &name](const auto& v) { object[name] = v; }, value);
    }
    return object.dump();
}

} // namespace engine::services
