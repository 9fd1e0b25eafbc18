/*
 * Puts a given text into the panel's own format and shows the result, doing nothing without a
 * label.
 */
#include "Core/UI/QuadrelRewards/UIFormatTextPanel.h"

#include "Common/Formats/CompositeFormat.h"

namespace Core::UI::QuadrelRewards {

void UIFormatTextPanel::SetText(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(Common::Formats::CompositeFormat::Of(_textFormat, text));
}

} // namespace Core::UI::QuadrelRewards
