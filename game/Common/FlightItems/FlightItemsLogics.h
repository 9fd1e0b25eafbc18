#pragma once
#include "Common/FlightItems/Point.h"
#include "Common/FlightItems/UIFlightItem.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

namespace Common::FlightItems {

// One running flight of icons, advanced by its owner every frame until it reports its end.
class IFlightItemsLogic {
public:
    using Callback = std::function<void()>;

    virtual ~IFlightItemsLogic() = default;
    [[nodiscard]] virtual bool IsEnd() const = 0;
    // Seconds of game time since the last update.
    virtual void DoUpdate(float delta) = 0;
    // Destroys the icons' objects.
    virtual void Destroy() = 0;
    // Called once, when the icons arrive.
    [[nodiscard]] virtual const Callback& GetOnEnd() const = 0;
    virtual void SetOnEnd(Callback onEnd) = 0;
};

// The icons of one flight.
using FlightItems = std::vector<engine::scene::Handle<UIFlightItem>>;

// How a kind of icons flies; the configuration holds one of its kinds.
class UIFlightItemData {
public:
    virtual ~UIFlightItemData() = default;

    // The most icons one flight shows.
    [[nodiscard]] virtual int GetMaxItemsCount() const = 0;
    // A new flight over the icons, which start at the from point.
    [[nodiscard]] virtual std::unique_ptr<IFlightItemsLogic> CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                         const Point& from, const Point& to) const = 0;

protected:
    UIFlightItemData() = default;
    UIFlightItemData(const UIFlightItemData&) = default;
    UIFlightItemData& operator=(const UIFlightItemData&) = default;
};

// Icons burst out around the start, rest, then converge on the target together.
class CircleFlightItemsData final : public UIFlightItemData {
public:
    int MaxItemsCount = 10;
    // Screen pixels from the start.
    float MinScatter = 100;
    float MaxScatter = 200;
    // Seconds of each phase.
    float ScatterTime = 1;
    float AfterScatterDelay = 1;
    float EndPointFlightTime = 1;

    [[nodiscard]] int GetMaxItemsCount() const override { return MaxItemsCount; }
    [[nodiscard]] std::unique_ptr<IFlightItemsLogic> CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                 const Point& from, const Point& to) const override;

    template <class V>
    void Fields(V& v) {
        v("MaxItemsCount", MaxItemsCount);
        v("MinScatter", MinScatter);
        v("MaxScatter", MaxScatter);
        v("ScatterTime", ScatterTime);
        v("AfterScatterDelay", AfterScatterDelay);
        v("EndPointFlightTime", EndPointFlightTime);
    }
};

// Icons move stacked in a straight line from the start to the target.
class LinearFlightItemsData final : public UIFlightItemData {
public:
    int MaxItemsCount = 10;
    // Seconds of the whole move.
    float MoveTime = 0.5F;

    [[nodiscard]] int GetMaxItemsCount() const override { return MaxItemsCount; }
    [[nodiscard]] std::unique_ptr<IFlightItemsLogic> CreateLogic(engine::scene::Camera* camera, FlightItems items,
                                                                 const Point& from, const Point& to) const override;

    template <class V>
    void Fields(V& v) {
        v("MaxItemsCount", MaxItemsCount);
        v("MoveTime", MoveTime);
    }
};

// What every flight shares: its icons, the camera the world points are seen through and both ends.
class UIFlightItemsLogic : public IFlightItemsLogic {
public:
    UIFlightItemsLogic(engine::scene::Camera* camera, FlightItems items, Point from, Point to);

    void DoUpdate(float /*delta*/) override {}
    void Destroy() override;
    [[nodiscard]] const Callback& GetOnEnd() const override { return _onEnd; }
    void SetOnEnd(Callback onEnd) override { _onEnd = std::move(onEnd); }

    [[nodiscard]] const FlightItems& Items() const { return _items; }

protected:
    // Both ends read anew at each call, so a flight follows a moving target.
    [[nodiscard]] glm::vec3 GetFromPosition() const;
    [[nodiscard]] glm::vec3 GetToPosition() const;
    // time / duration clamped to [0, 1]; 1 for a duration of 0 or less.
    [[nodiscard]] static float Progress(float time, float duration);
    void CallOnEnd() const;

    FlightItems _items;

private:
    engine::scene::Handle<engine::scene::Camera> _camera;
    Point _from;
    Point _to;
    Callback _onEnd;
};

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

struct FlightItemsHelper {
    // A unit direction in the ground plane (x, 0, z) at a uniformly drawn angle.
    [[nodiscard]] static glm::vec3 GetRandomCircleDirection();
    // A screen offset (x, y, 0) in a random direction, its length drawn from [innerRadius, outerRadius].
    [[nodiscard]] static glm::vec3 GetCircleScatterOffsetUI(float innerRadius, float outerRadius);
};

} // namespace Common::FlightItems
