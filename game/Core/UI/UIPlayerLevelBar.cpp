#include "Core/UI/UIPlayerLevelBar.h"

#include "Common/Formats/CompositeFormat.h"
#include "Common/Utils/Helper.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Core::UI {

using Common::Utils::Helper;

void UIPlayerLevelBar::Start() { Helper::SafeSetActive(_levelUpTextGO.Get(), false); }

void UIPlayerLevelBar::SetLevelText(int level) { UpdateText(Common::Formats::CompositeFormat::Of(LevelFormatString, level)); }

void UIPlayerLevelBar::OnValueUpdated(float current, float max) {
    // Without a requirement there is nothing to be a share of: never NaN.
    _valuePercent = max > 0 ? current / max : 0.0F;
}

engine::core::Routine UIPlayerLevelBar::LevelUpCoroutine() {
    // The bar may go while the label shows: hold the label by handle only.
    auto label = _levelUpTextGO;
    Helper::SafeSetActive(label.Get(), true);
    co_await engine::core::WaitForSeconds{LevelUpTextShowTime};
    Helper::SafeSetActive(label.Get(), false);
}

engine::core::Routine UIPlayerLevelBar::UpdateProgressBarCoroutine(float fromExp, float toExp, float maxExp, float time) {
    SetValue(fromExp, maxExp);
    engine::scene::Handle<UIPlayerLevelBar> self(this);
    // Named before the wait: a capturing lambda inside a co_await expression is not safe here.
    std::function<void(float)> step = [self, fromExp, toExp, maxExp](float t) {
        if (auto* bar = self.Get()) bar->SetValue(fromExp + std::clamp(t, 0.0F, 1.0F) * (toExp - fromExp), maxExp);
    };
    co_await Helper::TimeCoroutine(time, std::move(step));
}

} // namespace Core::UI
