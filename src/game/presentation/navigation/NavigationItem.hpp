#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace trovelle {

class PopupNavigationController;

/// A cached screen lives in the scene and is reused; a disposable one is destroyed once it has closed.
NAMED_ENUM(MemoryPopupType, Cached, Disposable);

using OpenCloseEvent = Callback<>;

/// A screen of the stack. It opens and closes through the states "open" and "close" of its animator, or at
/// once if it has none.
class NavigationItem : public Component {
public:
    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    /// Steps aside for a screen that is pushed over it.
    void Save();
    virtual void ReOpen();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    /// The back key was pressed while this screen was in front and at rest.
    virtual void OnBackKey();
    /// Ends it for good without any animation.
    void Discard();

    virtual void CountTimeStarts();
    /// Gives the seconds since CountTimeStarts, and adds them to the total.
    virtual int CountTimeEnds();
    int GetTotalTimeOpened() const;

    /// Each runs once, when its animation has ended.
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
    Ref<engine::CanvasGroup> CanvasGroup() const;
    /// Its name without "(Clone)".
    std::string ScreenName() const;
    bool IsCovered() const { return itemSaved; }
    /// It is open, or on its way there.
    bool IsShown() const { return shown; }

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    Ref<PopupNavigationController> controller;
    bool animating = false;
    /// Raised when it leaves the stack, by whatever way: the place to give back what it hid or locked.
    Event<> onLeftStack;

protected:
    void Awake() override;
    void OnEnable() override;
    Ref<engine::Animator> GetAnimator() const;

    OpenCloseEvent onOpenCallback;
    OpenCloseEvent onCloseCallback;

private:
    void Appear();
    void Disappear();
    void HideGroup();

    engine::DateTime startedTime;
    bool itemSaved = false;
    bool shown = false;

    DESCRIBED(NavigationItem);
};

} // namespace trovelle
