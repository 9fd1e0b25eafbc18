#pragma once
#include "Core/Quadrels/Blasts/BlastData.h"

#include "engine/scene/Component.h"

#include <memory>

namespace Core::Quadrels::SpecialFigures {

using SpecialFigureDataPtr = std::shared_ptr<const SpecialFigureData>;

// A special figure's view; its template says what kind it is.
class MonoSpecialFigure final : public engine::scene::Component {
public:
    MonoSpecialFigure() = default;
    explicit MonoSpecialFigure(SpecialFigureDataPtr data) : _specialFigureData(std::move(data)) {}

    // Null only for a template that names no kind.
    [[nodiscard]] const SpecialFigureDataPtr& SpecialFigureData() const { return _specialFigureData; }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoSpecialFigure>(*this);
    }

private:
    SpecialFigureDataPtr _specialFigureData;
};

} // namespace Core::Quadrels::SpecialFigures
