#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "UI/UIComponent.h"
#include "UI/UIMain.h"

#include "engine/core/Signal.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

#include <string>

#include <vector>

namespace UI {

// The only way the scene's code opens, finds and lists windows. It keeps no window state: every call
// reads the current scene's host. "A T" is a window whose class is T, derives from T or implements
// the holder interface T; the first match in open order wins, so the main window answers first.
class UIMainService {
public:
    using Deps = engine::di::Deps<engine::di::Container, Common::Ecs::Shared::SharedDataProvider>;
    UIMainService(engine::di::Container& container, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
        : _container(container), _sharedDataProvider(sharedDataProvider) {}

    // The current scene's host; throws std::logic_error when the scene has none.
    [[nodiscard]] UIMain& GetUIMain() const;
    // The current scene's host, or null when it has none.
    [[nodiscard]] UIMain* FindUIMain() const;
    // The host's open list itself.
    [[nodiscard]] std::vector<UIComponent*>& OpenUI() const { return GetUIMain().OpenUI(); }
    [[nodiscard]] bool IsAnyPopups() const;

    template <class T>
    [[nodiscard]] bool IsOpen() const {
        T* found = nullptr;
        return TryGetOpen(found);
    }

    // The first open T, or a new one made from the first T template (not shown). Throws
    // std::logic_error when none is open and no template is a T.
    template <class T>
    T& Get() {
        T* found = nullptr;
        if (TryGetOpen(found)) return *found;
        UIPrefab const* prefab = FindPrefab([](const UIComponent& sample) { return dynamic_cast<const T*>(&sample); });
        if (prefab == nullptr) ThrowNoTemplate(engine::di::TypeName<T>());
        auto* made = dynamic_cast<T*>(&Make(*prefab));
        if (made == nullptr) ThrowNoTemplate(engine::di::TypeName<T>());
        return *made;
    }

    // False, and no window, also in a scene without a host.
    template <class T>
    [[nodiscard]] bool TryGetOpen(T*& window) const {
        for (UIComponent* open : OpenOrNone()) {
            if (auto* typed = dynamic_cast<T*>(open)) {
                window = typed;
                return true;
            }
        }
        window = nullptr;
        return false;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAllOpen() const {
        std::vector<T*> found;
        for (UIComponent* open : OpenOrNone()) {
            if (auto* typed = dynamic_cast<T*>(open)) found.push_back(typed);
        }
        return found;
    }

    // The bare instance of the first T template; nothing is made.
    template <class T>
    [[nodiscard]] bool TryGetPrefab(const T*& prefab) const {
        const UIPrefab* found = FindPrefab([](const UIComponent& sample) { return dynamic_cast<const T*>(&sample); });
        prefab = found != nullptr ? dynamic_cast<const T*>(found->Sample.get()) : nullptr;
        return prefab != nullptr;
    }

    // Raised each time Get has made a window.
    engine::core::Signal<> OnNewWindowOpened;

private:
    [[nodiscard]] const std::vector<UIComponent*>& OpenOrNone() const;

    template <class F>
    const UIPrefab* FindPrefab(F&& isA) const {
        const UIMain* uiMain = FindUIMain();
        if (uiMain == nullptr) return nullptr;
        for (const UIPrefab& prefab : uiMain->AllPrefabs()) {
            if (prefab.Sample && isA(*prefab.Sample)) return &prefab;
        }
        return nullptr;
    }
    // Instantiates the template under its holder, lets the container fill it and opens it.
    UIComponent& Make(const UIPrefab& prefab);
    [[noreturn]] static void ThrowNoTemplate(const std::string& typeName);

    engine::di::Container& _container;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace UI
