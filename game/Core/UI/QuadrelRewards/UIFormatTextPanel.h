#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <string>

namespace Core::UI::QuadrelRewards {

// A text shown through its own format, {0} taking the text.
class UIFormatTextPanel final : public engine::scene::Component {
public:
    explicit UIFormatTextPanel(engine::ui::Text* text = nullptr, std::string textFormat = "{0}")
        : _text(text), _textFormat(std::move(textFormat)) {}

    void SetText(const std::string& text);

private:
    engine::scene::Handle<engine::ui::Text> _text;
    std::string _textFormat;
};

} // namespace Core::UI::QuadrelRewards
