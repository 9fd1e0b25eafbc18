/*
 * Starts the application in its lobby scene, adds an installer that lists one object, and checks
 * which components were handed the project services. A small component records the provider it
 * received and the number of calls, so both a missed and a repeated injection would show. The
 * installer is added last, once the listed object, its child and the unlisted object all carry
 * their components.
 */
#include "Infrastructure/InjectionInstaller.h"

#include "Common/Audio/SoundsFactory.h"
#include "Infrastructure/ProjectServicesProvider.h"
#include "Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class InjectedView final : public engine::scene::Component, public Infrastructure::IMonoBehaviourInjectable {
public:
    void Inject(Infrastructure::ProjectServicesProvider& provider) override {
        Provider = &provider;
        ++Calls;
    }
    Infrastructure::ProjectServicesProvider* Provider = nullptr;
    int Calls = 0;
};

TEST(InjectionInstaller, HandsTheProjectServicesToTheListedObjectsOwnComponentsOnly) {
    const auto dataDir = std::filesystem::temp_directory_path() / "tb-injection-installer-test";
    std::filesystem::remove_all(dataDir);
    {
        engine::app::ApplicationOptions options;
        options.ResourcesDir = TB_RESOURCES_DIR;
        options.DataDir = dataDir;
        engine::app::Application app(options);
        Scenes::RegisterGame(app);
        app.Start(Scenes::LobbySceneName);
        auto& scene = *app.Scenes().GetActiveScene();

        auto& listed = scene.CreateObject("Listed");
        // Two components of one type on the same object show that the installer reaches each of
        // them, not just the first match.
        auto& first = listed.AddComponent<InjectedView>();
        auto& second = listed.AddComponent<InjectedView>();
        auto& child = listed.CreateChild("Child").AddComponent<InjectedView>();
        auto& unlisted = scene.CreateObject("Unlisted").AddComponent<InjectedView>();

        scene.CreateObject("InjectionInstaller")
            .AddComponent<Infrastructure::InjectionInstaller>(app, std::vector<engine::scene::SceneObject*>{&listed});
        auto& provider = app.GetProjectContainer()->Resolve<Infrastructure::ProjectServicesProvider>();
        // No frame is stepped after the installer is added, so injection must already have
        // happened here.
        EXPECT_EQ(first.Provider, &provider);
        EXPECT_EQ(second.Calls, 1);
        EXPECT_EQ(child.Calls, 0);
        EXPECT_EQ(unlisted.Calls, 0);
        EXPECT_EQ(&provider.GetSoundsFactory(), &app.GetProjectContainer()->Resolve<Common::Audio::SoundsFactory>());
    }
    // The block above ends first, so the application is destroyed before its data directory is
    // deleted.
    std::filesystem::remove_all(dataDir);
    engine::core::Time::Reset();
}

} // namespace
