#include "Common/Save/AutoSaveController.h"

#include "Common/Save/SaveService.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Common::Save {

AutoSaveController::~AutoSaveController() { Detach(); }

void AutoSaveController::SetContent(SaveService& saveService, Infrastructure::AssetProvider& assetProvider) {
    _saveService = &saveService;
    _assetProvider = &assetProvider;
}

void AutoSaveController::ClearContent() {
    _saveService = nullptr;
    _assetProvider = nullptr;
}

void AutoSaveController::Attach(engine::scene::SceneManager& scenes, engine::app::Application& application) {
    Detach();
    auto& object = GetObject();
    if (object.GetParent() == nullptr) scenes.DontDestroyOnLoad(object);
    _sceneLoaded = scenes.OnSceneLoaded.Connect([this](engine::scene::Scene&) { TryAutoSave(false); });
    _noticeHeard = application.OnNotice.Connect([this](engine::app::AppNotice notice) { OnNotice(notice); });
}

void AutoSaveController::Detach() {
    _sceneLoaded.Disconnect();
    _noticeHeard.Disconnect();
}

void AutoSaveController::TryAutoSave(bool force) {
    if (!force && _currentTimeBetweenSaves < MinTimeBetweenSaves) return;
    Save();
}

void AutoSaveController::Update() {
    const float dt = engine::core::Time::UnscaledDeltaTime();
    _currentTimeBetweenSaves += dt;
    _currentAutoSavePeriod += dt;
    if (_assetProvider == nullptr) return;
    if (_assetProvider->Settings().AutoSavePeriod <= _currentAutoSavePeriod) {
        _currentAutoSavePeriod = 0;
        Save();
    }
}

void AutoSaveController::OnDestroy() { Detach(); }

void AutoSaveController::OnNotice(engine::app::AppNotice notice) {
    switch (notice) {
    case engine::app::AppNotice::FocusLost:
        TryAutoSave(false);
        break;
    case engine::app::AppNotice::Paused:
        // The system may end a process in the background without a quit notice.
        TryAutoSave(true);
        break;
    case engine::app::AppNotice::Quit:
        TryAutoSave(true);
        break;
    case engine::app::AppNotice::FocusGained:
    case engine::app::AppNotice::Resumed:
        break;
    }
}

void AutoSaveController::Save() {
    if (_saveService == nullptr) return;
    // After a failed write the clock since the last write runs on, so the next scene load or focus
    // loss tries again instead of counting the failure as a recent write.
    if (_saveService->SaveGameState()) _currentTimeBetweenSaves = 0;
}

} // namespace Common::Save
