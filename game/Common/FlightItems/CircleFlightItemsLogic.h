#pragma once
#include "Common/FlightItems/CircleFlightItemsData.h"
#include "Common/FlightItems/UIFlightItemsLogic.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Common::FlightItems {

// Scatter to a random offset round the start, pause, then converge on the target; one phase a frame.
class CircleFlightItemsLogic final : public UIFlightItemsLogic {
public:
    // Puts every icon on the start and draws its scatter offset.
    CircleFlightItemsLogic(const CircleFlightItemsData& data, engine::scene::Camera* camera, FlightItems items,
                           Point from, Point to);

    [[nodiscard]] bool IsEnd() const override { return _isEndScatter && _isEnd; }
    void DoUpdate(float delta) override;

    [[nodiscard]] const std::vector<glm::vec3>& ScatterOffsets() const { return _scatterOffsets; }

private:
    void Setup();

    CircleFlightItemsData _data;
    std::vector<glm::vec3> _scatterOffsets;
    bool _isStart = false;
    bool _isEndScatter = false;
    bool _isEndDelay = false;
    bool _isEnd = false;
    float _currentTime = 0;
};

} // namespace Common::FlightItems
