#pragma once
#include <functional>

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

} // namespace Common::FlightItems
