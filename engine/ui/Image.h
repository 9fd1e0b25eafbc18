#pragma once
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine::ui {

// A sprite by name, tinted by its colour; FillAmount (0..1) shows a part of it (bars, timers).
class Image final : public Graphic {
public:
    std::string SpriteName;
    float FillAmount = 1;

    void SetFillAmount(float amount) { FillAmount = amount < 0 ? 0 : amount > 1 ? 1 : amount; }

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<Image>(*this); }
};

} // namespace engine::ui
