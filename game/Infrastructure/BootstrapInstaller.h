/*
 * One object plays two parts for the container: it fills it through InstallBindings and is itself
 * handed out as the ICoroutineRunner, passing routines to an engine runner that it only borrows.
 */
#pragma once
#include "Infrastructure/ICoroutineRunner.h"

#include "engine/app/Installer.h"
#include "engine/core/RoutineRunner.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace Infrastructure {

// The project installer on the process-wide object: binds every project service in the order
// that sets their start-up and per-frame callbacks, and runs the project's routines.
class BootstrapInstaller final : public engine::scene::Component,
                                 public engine::app::IInstaller,
                                 public ICoroutineRunner,
                                 public engine::di::IInitializable {
public:
    explicit BootstrapInstaller(engine::core::RoutineRunner& routines) : _routines(routines) {}

    void InstallBindings(engine::di::Container& container) override;

    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override;
    void StopCoroutine(engine::core::RoutineHandle handle) override;
    // There is nothing to start, but the body is required because BindInfrastructure registers
    // this object as an IInitializable.
    void Initialize() override {}

private:
    static void BindSaveServices(engine::di::Container& container);
    void BindInfrastructure(engine::di::Container& container);
    static void BindAssetManagement(engine::di::Container& container);
    static void BindCommonServices(engine::di::Container& container);
    static void BindAdsServices(engine::di::Container& container);
    static void BindPurchaseServices(engine::di::Container& container);
    static void BindAnalyticsServices(engine::di::Container& container);
    static void BindTimeServices(engine::di::Container& container);
    static void BindInventoryServices(engine::di::Container& container);
    static void BindAudioServices(engine::di::Container& container);

    // Not owned: the runner must outlive this component, as both StartCoroutine and StopCoroutine
    // go straight to it.
    engine::core::RoutineRunner& _routines;
};

} // namespace Infrastructure
