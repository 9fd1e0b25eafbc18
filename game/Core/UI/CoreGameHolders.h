#pragma once

namespace engine::scene {
class Transform;
}

namespace Core::UI {

class UIStartBattleButton;
class UIEndBattleButton;
class UIEndQuadrelButton;
class UIBattleCounter;
class UIHitCounter;
class UICharacterStats;
class UIPlayerLevelBar;

// Each interface hands out one part of the run's interface; services find the part by asking the
// window host for the open window that implements it. A part may be absent (null).

class IGetStartBattleButton {
public:
    virtual ~IGetStartBattleButton() = default;
    [[nodiscard]] virtual UIStartBattleButton* GetStartBattleButton() const = 0;
};

class IGetEndBattleButton {
public:
    virtual ~IGetEndBattleButton() = default;
    [[nodiscard]] virtual UIEndBattleButton* GetEndBattleButton() const = 0;
};

class IGetEndQuadrelButton {
public:
    virtual ~IGetEndQuadrelButton() = default;
    [[nodiscard]] virtual UIEndQuadrelButton* GetEndQuadrelButton() const = 0;
};

class IGetBattleCounter {
public:
    virtual ~IGetBattleCounter() = default;
    [[nodiscard]] virtual UIBattleCounter* GetBattleCounter() const = 0;
};

class IGetHitCounter {
public:
    virtual ~IGetHitCounter() = default;
    [[nodiscard]] virtual UIHitCounter* GetHitCounter() const = 0;
};

// The point the block counter's flight bends towards.
class IGetMoveFigureCounterCenterPoint {
public:
    virtual ~IGetMoveFigureCounterCenterPoint() = default;
    [[nodiscard]] virtual engine::scene::Transform* GetMoveFigureCounterCenterPoint() const = 0;
};

// Implemented by the battle's information panel, not by the run's window.
class IGetCharacterStats {
public:
    virtual ~IGetCharacterStats() = default;
    [[nodiscard]] virtual UICharacterStats* GetCharacterStats() const = 0;
};

class IGetPlayerLevelBar {
public:
    virtual ~IGetPlayerLevelBar() = default;
    [[nodiscard]] virtual UIPlayerLevelBar* GetPlayerLevelBar() const = 0;
};

} // namespace Core::UI
