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

// At most two decimals, trailing zeros dropped: 2 gives "2", 1.256 gives "1.26".
class DefaultTextRuleData final : public FormatTextRuleData {
public:
    [[nodiscard]] std::string GetText(float value) const override;
};

// A share as a percentage with at most two decimals: 0.155 gives "15.5%".
class PercentTextRuleData final : public FormatTextRuleData {
public:
    [[nodiscard]] std::string GetText(float value) const override;
};

} // namespace Common::Formats
