/*
 * Takes a screen through opening, covering and closing, and adds up the time spent on it. Appear
 * and Disappear start a clip, and the two state behaviours report its end to the methods that
 * finish the work; without an animator, opening and closing finish at once. The shown flag says
 * which way the screen is heading, and itemSaved tells a cover from a real close.
 */
#include "game/presentation/navigation/NavigationItem.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

constexpr std::string_view cloneSuffix = "(Clone)";

// Built from the screen's name, so copies of one screen share a total, and renaming it starts a
// new one.
std::string TimeKey(const NavigationItem& item) {
    return "Total_Time_Spent_Looking_" + item.ScreenName();
}

} // namespace

/// Tells the screen that its opening has ended, unless a closing cut it short.
class NavItemOpenLink : public engine::StateBehaviour {
    void OnStateExit(engine::Animator& animator) override {
        if (const auto item = animator.GetComponent<NavigationItem>(); item && item->IsShown()) {
            item->OnOpenAnimationEnds();
        }
    }

    DESCRIBED(NavItemOpenLink);
};

/// Tells the screen that its closing has ended, unless an opening cut it short.
class NavItemCloseLink : public engine::StateBehaviour {
    void OnStateExit(engine::Animator& animator) override {
        if (const auto item = animator.GetComponent<NavigationItem>(); item && !item->IsShown()) {
            item->OnCloseAnimationEnds();
        }
    }

    DESCRIBED(NavItemCloseLink);
};

DESCRIBE(NavItemOpenLink, engine::StateBehaviour) {}
DESCRIBE(NavItemCloseLink, engine::StateBehaviour) {}
DESCRIBE(NavigationItem, Component) {}

void NavigationItem::Awake() {
    HideGroup();
}

void NavigationItem::OnEnable() {
    // A node switched off in mid-animation would otherwise come back still marked as animating.
    animating = false;
}

void NavigationItem::Open() {
    Appear();
}

void NavigationItem::ReOpen() {
    if (!GetAnimator()) {
        // Still made usable again at once, or a screen without animations would stay dead after a cover.
        Log::Warning("ON OPEN : No animator attached to Navigation Item");
    }
    Appear();
}

void NavigationItem::Appear() {
    itemSaved = false;
    SetActive(true);
    shown = true;
    GetNode().SetAsLastSibling();
    if (const auto group = CanvasGroup()) {
        group->SetAlpha(1);
        // Catches input from the start, while the screen's own controls wait for
        // OnOpenAnimationEnds.
        group->SetBlocksRaycasts(true);
    }
    if (const auto animator = GetAnimator()) {
        animating = true;
        animator->Play("open");
    } else {
        OnOpenAnimationEnds();
    }
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    if (const auto group = CanvasGroup()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    // Taken out before it runs, so it runs once, and a callback set from inside it is kept for the
    // next opening.
    std::exchange(onOpenCallback, {})();
}

void NavigationItem::Close() {
    itemSaved = false;
    if (memoryType == MemoryPopupType::Cached) {
        GetNode().SetAsFirstSibling();
    }
    Disappear();
    if (GetAnimator()) {
        // The node has to stay active until the clip ends; OnCloseAnimationEnds then switches it
        // off.
        animating = true;
    } else {
        SetActive(false);
        OnCloseAnimationEnds();
    }
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    // Hides the screen first, so the clip plays unseen but still brings the close to its end.
    HideGroup();
    Close();
}

void NavigationItem::Save() {
    itemSaved = true;
    if (!GetAnimator()) {
        Log::Warning("ON CLOSE : No animator attached to Navigation Item");
    }
    Disappear();
}

void NavigationItem::Disappear() {
    shown = false;
    if (const auto group = CanvasGroup()) {
        group->SetInteractable(false);
    }
    if (const auto animator = GetAnimator()) {
        animator->Play("close");
    }
}

void NavigationItem::OnCloseAnimationEnds() {
    animating = false;
    HideGroup();
    const bool disposable = memoryType == MemoryPopupType::Disposable;
    // A covered screen stays active and keeps its close callback for the real close. A covered
    // disposable one goes on: it is switched off and its callback runs, but it is not destroyed.
    if (itemSaved && !disposable) {
        return;
    }
    SetActive(false);
    if (disposable && !itemSaved) {
        GetNode().Destroy();
    }
    std::exchange(onCloseCallback, {})();
}

// Drops the screen at once, with no clip and without running the close callback.
void NavigationItem::Discard() {
    itemSaved = false;
    shown = false;
    HideGroup();
    SetActive(false);
    if (memoryType == MemoryPopupType::Disposable) {
        GetNode().Destroy();
    }
}

void NavigationItem::OnBackKey() {
    controller->PopNavigationItem();
}

void NavigationItem::CountTimeStarts() {
    startedTime = NTimeManager::CurrentTime();
}

int NavigationItem::CountTimeEnds() {
    // Whole seconds only, so 2.9 counts as 2. A clock set back gives a negative span, which counts
    // as 0.
    const int timeSpent =
        std::max(0, static_cast<int>((NTimeManager::CurrentTime() - startedTime).TotalSeconds()));
    engine::Preferences::SetInt(TimeKey(*this), GetTotalTimeOpened() + timeSpent);
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const {
    return engine::Preferences::GetInt(TimeKey(*this));
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    // Replaces both callbacks, so one that has not run yet is lost.
    onOpenCallback = std::move(onOpen);
    onCloseCallback = std::move(onClose);
}

Ref<engine::CanvasGroup> NavigationItem::CanvasGroup() const {
    return GetComponent<engine::CanvasGroup>();
}

Ref<engine::Animator> NavigationItem::GetAnimator() const {
    return GetComponent<engine::Animator>();
}

std::string NavigationItem::ScreenName() const {
    // "Shop(Clone)" becomes "Shop". Without the suffix, find gives npos and substr keeps the whole
    // name.
    return Name().substr(0, Name().find(cloneSuffix));
}

void NavigationItem::HideGroup() {
    if (const auto group = CanvasGroup()) {
        group->SetShown(false);
    }
}

} // namespace trovelle
