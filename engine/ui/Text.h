#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// A label. Its text may carry the rich-text tags of RichText; the runs are parsed on demand.
// Labels are not hit by the pointer unless asked, so they never hide the button they sit on.
class Text final : public Graphic {
public:
    Text() { RaycastTarget = false; }

    float FontSize = 32;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Coloured runs and inline sprites, in order.
    [[nodiscard]] std::vector<TextRun> GetRuns() const { return ParseRichText(_text, Color); }
    // What a reader sees, tags removed (an inline sprite reads as its name in brackets).
    [[nodiscard]] std::string GetPlainText() const { return PlainText(_text); }

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    std::string _text;
};

} // namespace engine::ui
