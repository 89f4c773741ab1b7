#pragma once

#include <typeinfo>

#include "game/presentation/navigation/NavigationItem.hpp"
#include "game/shell/manager/ZeltToolManager.hpp"

namespace trovelle {

/// The stack of open screens. It makes them from the templates in Popups/, and answers the back key.
class PopupNavigationController : public ZeltToolManager {
public:
    static inline Global<bool> AllowBackButton{true};
    static inline Global<Event<>> OnAllPopupsClosed;
    /// Not raised for a screen that is presented.
    static inline Global<Event<>> OnAnyPopupOpened;

    void Init() override;

    /// A cached screen of exactly this type, or else a new one from its template. It is active but not open.
    template <class T>
    Ref<T> GetPopup(std::string_view name) {
        return As<T>(Obtain(typeid(T), name));
    }

    /// The template is named like the type. Nothing is logged when there is none.
    template <class T>
    Ref<T> GetPopup() {
        return As<T>(Obtain(typeid(T)));
    }

    /// Leaves the screen in the cache.
    template <class T>
    Ref<T> GetPopupReference(std::string_view name) const {
        return As<T>(FindCached(typeid(T), name));
    }

    /// Hides the screen in front until this one has closed.
    void PushNavigationItem(Ref<NavigationItem> item);
    /// Lays this one over the screen in front.
    void PresentNavigationItem(Ref<NavigationItem> item);

    // A pop is ignored while the screen in front is still opening.
    void PopNavigationItem();
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    // A screen that was made from a template has "(Clone)" at the end of its name.
    bool IsPopupEnabled(std::string_view name) const { return bool(GetPopupIfIsOnTop(name)); }
    Ref<NavigationItem> GetPopupIfIsOnTop(std::string_view name) const;
    /// The screen in front; may be empty.
    Ref<NavigationItem> Top() const;
    bool IsAnyPopupOpen() const { return bool(Top()); }
    int NavigationStackCount() const;

    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

private:
    void Start() override;
    /// Reads templatesReadAhead, one a frame.
    Task<> ReadAhead();
    template <class T>
    static Ref<T> As(Ref<NavigationItem> item) {
        return item ? item->template GetComponent<T>() : nullptr;
    }

    void Update() override;
    Ref<NavigationItem> Obtain(const std::type_info& type, std::string_view name);
    Ref<NavigationItem> Obtain(const std::type_info& type);
    /// An empty name matches any.
    Ref<NavigationItem> FindCached(const std::type_info& type, std::string_view name) const;
    Ref<NavigationItem> TakeOrMake(Ref<NavigationItem> cached, std::string_view name);
    bool CanPop() const;
    Ref<NavigationItem> TakeTop();
    void AfterPop(Ref<NavigationItem> popped);
    void EmptyStack(bool recordVisits);
    void Ask(std::string_view name, OpenCloseEvent accept, OpenCloseEvent cancel);

    std::vector<Ref<NavigationItem>> cachedPopups;
    /// The templates of screens, and of what they hold, read while the loading curtain is still down, so that
    /// the first opening of each does not stall a frame.
    std::vector<std::string> templatesReadAhead;
    std::vector<Ref<NavigationItem>> navigationStack;

    DESCRIBED(PopupNavigationController);
};

} // namespace trovelle
