#pragma once
#include "Common/FlightItems/LinearFlightItemsData.h"
#include "Common/FlightItems/UIFlightItemsLogic.h"

namespace Common::FlightItems {

// Every icon moves from the start to the target along one line.
class LinearFlightItemsLogic final : public UIFlightItemsLogic {
public:
    // Puts every icon on the start.
    LinearFlightItemsLogic(const LinearFlightItemsData& data, engine::scene::Camera* camera, FlightItems items,
                           Point from, Point to);

    [[nodiscard]] bool IsEnd() const override { return _isEnd; }
    void DoUpdate(float delta) override;

private:
    LinearFlightItemsData _data;
    bool _isStart = false;
    bool _isEnd = false;
    float _currentTime = 0;
};

} // namespace Common::FlightItems
