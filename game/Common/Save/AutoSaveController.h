#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine::app {
class Application;
enum class AppNotice;
} // namespace engine::app
namespace engine::scene {
class Scene;
class SceneManager;
} // namespace engine::scene
namespace Infrastructure {
class AssetProvider;
}

namespace Common::Save {

class SaveService;

// Decides when the save record is written: every auto-save period of real time, on scene loads and
// focus loss when the last write is not too recent, and always when sent to the background or quitting.
class AutoSaveController final : public engine::scene::Component {
public:
    static constexpr const char* ObjectName = "~AutoSaveController";
    // Real seconds that must pass after a write before an opportunistic one.
    static constexpr float MinTimeBetweenSaves = 10;

    AutoSaveController() = default;
    ~AutoSaveController() override;
    AutoSaveController(const AutoSaveController&) = delete;
    AutoSaveController& operator=(const AutoSaveController&) = delete;

    // The services it writes with; nothing is written before this.
    void SetContent(SaveService& saveService, Infrastructure::AssetProvider& assetProvider);
    // Forgets the services, for when they go before this object does.
    void ClearContent();
    // Keeps the object across scene loads and listens to scene loads and application notices.
    // Detach (or destruction) ends the subscription. A second call moves it.
    void Attach(engine::scene::SceneManager& scenes, engine::app::Application& application);
    void Detach();

    // Writes when force or at least MinTimeBetweenSaves have passed since the last write.
    void TryAutoSave(bool force);

    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] float CurrentTimeBetweenSaves() const { return _currentTimeBetweenSaves; }
    [[nodiscard]] float CurrentAutoSavePeriod() const { return _currentAutoSavePeriod; }

private:
    void OnNotice(engine::app::AppNotice notice);
    void Save();

    float _currentTimeBetweenSaves = 0;
    float _currentAutoSavePeriod = 0;
    SaveService* _saveService = nullptr;
    Infrastructure::AssetProvider* _assetProvider = nullptr;
    engine::core::ScopedConnection _sceneLoaded;
    engine::core::ScopedConnection _noticeHeard;
};

} // namespace Common::Save
