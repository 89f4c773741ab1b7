/*
 * Runs the store screen: it switches between tabs, creates each one on first use, and changes the
 * music on entering and leaving. OpenStore turns a name into an index, and SwitchToTab hides every
 * tab before Show reveals the chosen one. A created tab is kept in its entry, so returning to it
 * does not build it again. Experience gained while the screen is shown brings up the level panel
 * for a moment.
 */
#include "game/economy/store/StorePopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/store/StoreTab.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/widgets/CanvasOrder.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr int liftedCloseOrder = 489;
constexpr double levelShownSeconds = 1.5;
constexpr double levelClosingSeconds = 0.5;
constexpr float slideAwayDistance = 2000;
constexpr float slideAwaySeconds = 0.25f;

// Music is left alone until all tutorial blocks are finished, both on opening and on leaving.
void ChangeMusic(const std::string& name) {
    if (MirelTutorialController::AllBlocksFinished()) {
        MirelGameManager::Instance()->ChangeMainMusic(name);
    }
}

} // namespace

// The tab's node is not described here, because Show fills it in at run time.
DESCRIBE(StorePopup::StoreTab) {
    type.Field("storeName", &StoreTab::storeName);
    type.Field("titleKey", &StoreTab::titleKey).Names(engine::AssetKind::Text);
    type.Field("selected", &StoreTab::selected);
}

DESCRIBE(StorePopup, ModalWithClosePopup) {
    type.Field("parentStores", &StorePopup::parentStores).Required();
    type.Field("stores", &StorePopup::stores);
    type.Field("levelUI", &StorePopup::levelUI);
    type.Field("xpTarget", &StorePopup::xpTarget);
    type.Field("coinsTarget", &StorePopup::coinsTarget);
    type.Field("shardsTarget", &StorePopup::shardsTarget);
    type.Method("SwitchToTab", &StorePopup::SwitchToTab);
    type.Method("ClosePopUp", &StorePopup::ClosePopUp);
}

void StorePopup::Awake() {
    ModalWithClosePopup::Awake();
    onLeftStack.Add(this, &StorePopup::OnLeft);
    // The currency event is joined only when there is a level panel, which lets ShowLevelBriefly
    // use levelUI without a check.
    if (levelUI) {
        levelUI->SetActive(false);
        MirelGameManager::CurrencyController()->onUpdateCurrency.Add(this, &StorePopup::OnUpdateCurrency);
    }
    ChangeMusic("Trovelle_Store");
}

void StorePopup::Start() {
    ModalWithClosePopup::Start();
    // Opens the first tab only if none has been made yet, so a tab chosen through OpenStore before
    // Start is kept.
    if (!stores.empty() && !CurrentStore().storeGameobject) {
        SwitchToTab(0);
        // Set after the switch, so the first tab appears without the switching sound.
        init = true;
    }
}

void StorePopup::OpenStore(const std::string& storeName) {
    const auto found = std::ranges::find(stores, storeName, &StoreTab::storeName);
    QoAnalytics::Send("Store_Opened", {{"Store_Name", storeName}});
    // The index is the distance from the start of the list: a name found in the third entry gives
    // 2, and one that is not found gives 0.
    SwitchToTab(found == stores.end() ? 0 : static_cast<int>(found - stores.begin()));
    init = true;
}

// The index must lie within stores, since at() throws otherwise. Hiding all tabs first means the
// previous one need not be known, and choosing the current tab again simply shows it once more.
void StorePopup::SwitchToTab(int index) {
    for (const StoreTab& tab : stores) {
        for (const auto& node : {tab.storeGameobject, tab.selected}) {
            if (node) {
                node->SetActive(false);
            }
        }
    }
    Show(stores.at(index));
    currentTab = index;
    if (init) {
        PlaySound("SFX_Item_Drag");
    }
}

void StorePopup::Show(StoreTab& tab) {
    // If the template cannot be loaded, the entry stays empty and the title keeps its old text, so
    // the next switch to this tab tries again.
    if (!tab.storeGameobject) {
        const auto original = engine::Assets::Load<Node>("Prefabs/UI/Popups/" + tab.storeName);
        if (!original) {
            Log::Error("The store has no tab called {}", tab.storeName);
            return;
        }
        tab.storeGameobject = engine::Instantiate(original, parentStores);
    }
    tab.storeGameobject->SetActive(true);
    if (tab.selected) {
        tab.selected->SetActive(true);
    }
    Title()->SetText(Localization::Get(tab.titleKey));
}

void StorePopup::OnBackKey() {
    // The qualified name is needed because StorePopup has a nested StoreTab of its own. The tab
    // may use the key to close a window in front; otherwise the key goes on to the popup.
    const auto tab = parentStores->GetComponentInChildren<trovelle::StoreTab>();
    if (!tab || !tab->CloseFrontWindow()) {
        ModalWithClosePopup::OnBackKey();
    }
}

void StorePopup::OnLeft() {
    ChangeMusic("Loop_MainTheme_Test");
    // Stopped before the panel is hidden, or the routine would wake later and play its closing
    // animation.
    showingLevel.Stop();
    if (levelUI) {
        levelUI->SetActive(false);
    }
    const Vec3 away = parentStores->LocalPosition() + Vec3(slideAwayDistance, 0, 0);
    engine::Tween::MoveLocal(parentStores, away, slideAwaySeconds).Eased(engine::Ease::InBack);
}

void StorePopup::OnUpdateCurrency(CurrencyType currency) {
    if (currency == CurrencyType::Exp && IsShown()) {
        // Restarting the routine means that gains in quick succession keep one panel up, with the
        // full time counted from the latest gain.
        showingLevel.Stop();
        showingLevel = Spawn(ShowLevelBriefly());
    }
}

Task<> StorePopup::ShowLevelBriefly() {
    levelUI->SetActive(true);
    levelUI->Play("Open");
    co_await engine::Seconds(levelShownSeconds);
    levelUI->Play("Close");
    // Leaves time for the closing animation before the panel is switched off, which makes 2
    // seconds in all.
    co_await engine::Seconds(levelClosingSeconds);
    levelUI->SetActive(false);
}

void StorePopup::ChangeCloseButtonCanvasOrder() {
    LiftOverUI(closeButton->GetNode(), liftedCloseOrder);
}

void StorePopup::ReturnToNormalCanvasOrder() {
    ReturnToNormalOrder(closeButton->GetNode());
}

} // namespace trovelle
