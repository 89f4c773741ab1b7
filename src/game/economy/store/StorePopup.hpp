#pragma once

#include "game/economy/currency/CurrencyType.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace trovelle {

/// The store's screen. It shows one tab at a time, each made from its template when it is first wanted.
class StorePopup : public ModalWithClosePopup {
public:
    struct StoreTab {
        /// Also the name of its template in Prefabs/UI/Popups/.
        std::string storeName;
        std::string titleKey;
        /// The look of its button while it is shown.
        Ref<Node> selected;
        /// Empty until it is first shown.
        Ref<Node> storeGameobject;

        DESCRIBED(StoreTab);
    };

    /// An unknown name opens the first tab.
    void OpenStore(const std::string& storeName);
    void SwitchToTab(int index);
    void SwitchToFurniture() { OpenStore("FurnitureStorePopup"); }
    void SwitchToClothes() { OpenStore("DressingStorePopup"); }
    void SwitchToSets() { OpenStore("SetsStorePopup"); }
    void ClosePopUp() { OnCloseButton(); }
    void OnBackKey() override;

    // For the tutorial.
    void ChangeCloseButtonCanvasOrder();
    void ReturnToNormalCanvasOrder();

    const StoreTab& CurrentStore() const { return stores.at(currentTab); }
    Ref<engine::Button> CloseButton() const { return closeButton; }
    Ref<Node> XpTarget() const { return xpTarget; }
    Ref<Node> CoinsTarget() const { return coinsTarget; }
    Ref<Node> ShardsTarget() const { return shardsTarget; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(StoreTab& tab);
    void OnLeft();
    void OnUpdateCurrency(CurrencyType currency);
    Task<> ShowLevelBriefly();

    Ref<Node> parentStores;
    std::vector<StoreTab> stores;
    Ref<engine::Animator> levelUI;
    Ref<Node> xpTarget;
    Ref<Node> coinsTarget;
    Ref<Node> shardsTarget;

    int currentTab = 0;
    bool init = false;
    engine::Routine showingLevel;

    DESCRIBED(StorePopup);
};

} // namespace trovelle
