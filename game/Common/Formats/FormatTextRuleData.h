#pragma once
#include <string>

namespace Common::Formats {

// How a configured stat value becomes text; a config holds one kind, saved with its "$type".
class FormatTextRuleData {
public:
    virtual ~FormatTextRuleData() = default;
    [[nodiscard]] virtual std::string GetText(float value) const = 0;

    template <class V>
    void Fields(V& /*visitor*/) {}
};

// Makes both text rule kinds readable from configs; the game calls it once at start.
void RegisterFormatTypes();

} // namespace Common::Formats
