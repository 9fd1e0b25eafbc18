/*
 * Drives a looping hand animation between two world points that the constructor reads once. Tick
 * searches for the hand until an open window yields one, and SetIsShow records whether it is
 * wanted; both end in Apply, which picks Show or Hide. Show leads to Loop, which plays one pass
 * there and back and is called again by that pass's completion.
 */
#include "Core/Tutorials/PlaceFigureTutorialService.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Utils/PositionUtils.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Core::Tutorials {

PlaceFigureTutorialService::PlaceFigureTutorialService(::UI::UIMainService& uiMainService,
                                                       Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                                                       engine::tween::TweenManager& tweens)
    : _uiMainService(uiMainService), _tweens(tweens) {
    // Missing shared data, or scene data of another type, leaves _sceneData null, and the lookups
    // below then give null in turn.
    if (const auto* shared = sharedDataProvider.GetSharedData()) {
        _sceneData = dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData);
    }
    const auto* slots = _sceneData != nullptr ? &_sceneData->FigureSlots() : nullptr;
    // The hand starts at the second slot: a scene with fewer slots has no path for it.
    const auto* slot = slots != nullptr && slots->size() >= 2 ? (*slots)[1] : nullptr;
    const auto* from = slot != nullptr ? slot->SpawnPoint() : nullptr;
    const auto* to = _sceneData != nullptr ? _sceneData->SpawnQuadrelFieldPoint() : nullptr;
    if (from == nullptr || to == nullptr) {
        engine::core::Log::Error("PlaceFigureTutorialService: the scene needs a second figure slot and the board's "
                                 "field point; the place-figure hand stays hidden");
        return;
    }
    // Copies of the positions, so a later move of the slot or the board's point is not followed.
    _fromWorldPosition = from->GetPosition();
    _toWorldPosition = to->GetPosition();
    _hasPath = true;
}

// The completion callback captures this, so the sequence must not outlive the service.
PlaceFigureTutorialService::~PlaceFigureTutorialService() { _sequence.Kill(); }

void PlaceFigureTutorialService::Tick() {
    if (_wasInit) return;
    IPlaceFigureTutorialHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    auto* hand = holder->GetPlaceFigureTutorial();
    if (hand == nullptr) return;
    _placeFigureTutorial = engine::scene::Handle(hand);
    _wasInit = true;
    Apply();
}

void PlaceFigureTutorialService::SetIsShow(bool isShow) {
    // A repeated request stops here; otherwise it would restart the pass midway and the hand would
    // jump back to the slot.
    if (isShow == _isShow) return;
    _isShow = isShow;
    Apply();
}

void PlaceFigureTutorialService::Apply() {
    if (!_wasInit) return;
    if (_isShow && _hasPath) {
        Show();
    } else {
        Hide();
    }
}

void PlaceFigureTutorialService::Show() {
    auto* hand = _placeFigureTutorial.Get();
    if (hand == nullptr) return;
    hand->GetObject().SetActive(true);
    Loop();
}

void PlaceFigureTutorialService::Hide() {
    // Killed first, so no completion can start another pass on a hidden hand.
    _sequence.Kill();
    if (auto* hand = _placeFigureTutorial.Get()) hand->GetObject().SetActive(false);
}

void PlaceFigureTutorialService::Loop() {
    // Finished sequences are not killed automatically (see SetAutoKill below), so the old one is
    // released before the handle is overwritten.
    _sequence.Kill();
    auto* hand = _placeFigureTutorial.Get();
    auto* rect = hand != nullptr ? hand->GetObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto* camera = _sceneData != nullptr ? _sceneData->MainCamera() : nullptr;
    if (rect == nullptr || camera == nullptr) return;
    // Recomputed every pass, so a camera blend is followed from the next pass on.
    _fromScreenPosition = Common::Utils::CameraUtils::WorldToScreenPosition(*camera, _fromWorldPosition);
    _toScreenPosition = Common::Utils::CameraUtils::WorldToScreenPosition(*camera, _toWorldPosition);
    rect->SetPosition({_fromScreenPosition.x, _fromScreenPosition.y});
    _sequence = _tweens.CreateSequence();
    // Two legs of 1.5 s make the 3 s pass; the second ends where the next one starts.
    _sequence.Append(engine::ui::TweenScreenPosition(_tweens, *rect, {_toScreenPosition.x, _toScreenPosition.y}, MoveTime))
        .Append(engine::ui::TweenScreenPosition(_tweens, *rect, {_fromScreenPosition.x, _fromScreenPosition.y}, MoveTime));
    _sequence.SetAutoKill(false);
    _sequence.OnComplete([this] { Loop(); });
    _sequence.Play();
}

} // namespace Core::Tutorials
