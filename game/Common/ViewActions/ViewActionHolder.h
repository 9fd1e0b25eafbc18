#pragma once
#include "Common/ViewActions/ViewActionTriggers.h"
#include "Common/ViewActions/ViewActions.h"
#include "Infrastructure/InjectionInstaller.h"

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <memory>
#include <utility>

namespace Common::ViewActions {

// Wires one trigger to one action on a scene object. Inert until the scene's injection step hands
// it the project services; it then initialises once, and stays subscribed until its object goes.
class ViewActionHolder final : public engine::scene::Component, public Infrastructure::IMonoBehaviourInjectable {
public:
    ViewActionHolder(std::shared_ptr<Trigger> trigger, std::shared_ptr<const ViewActionData> actionData)
        : _trigger(std::move(trigger)), _actionData(std::move(actionData)) {}

    void Inject(Infrastructure::ProjectServicesProvider& provider) override;
    // Once a provider is set, the first call initialises when the holder is complete; an incomplete
    // holder is not tried again.
    void TryInit();
    // Logs the missing part with the object's name.
    [[nodiscard]] bool Validate() const;

    [[nodiscard]] ViewAction* Action() const { return _action.get(); }
    [[nodiscard]] bool WasInitialized() const { return _wasInitialized; }

    void OnDestroy() override;

private:
    void Init();

    std::shared_ptr<Trigger> _trigger;
    std::shared_ptr<const ViewActionData> _actionData;
    Infrastructure::ProjectServicesProvider* _projectServicesProvider = nullptr;
    std::unique_ptr<ViewAction> _action;
    bool _wasInitialized = false;
    engine::core::ScopedConnection _triggered;
};

} // namespace Common::ViewActions
