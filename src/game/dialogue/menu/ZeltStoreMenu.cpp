/*
 * Builds a store's menu in one command from three lists: products, services and generic answers.
 * OnEnter walks the lists in that order; each entry is checked, gets its text from TextOf and,
 * where it is for sale, a tag from PriceTag, and then goes through Add into the window.
 * Availability and prices are asked for the current time, so the same command can give a different
 * menu later. The command goes on at once, and a choice leads to the option's target block.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/dialog/Menu.hpp"
#include "game/dialogue/SubstituteText.hpp"
#include "game/dialogue/menu/ZeltMenuDialog.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/economy/trading/ServiceObject.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

/// One option of a store's menu. Its text may hold <Name> and <Description>.
struct ListContainer : engine::MenuChoice {
    /// The catalogue index of its product or service.
    int itemIds = 0;
    /// Counts from 1; 0 takes the menu's.
    int dialogTemplate = 0;
    // Keeps a product on the menu although the inventory has no room for one more. Services and
    // generic answers don't read it.
    bool showIfUnlocked = false;

    DESCRIBED(ListContainer);
};

DESCRIBE(ListContainer, engine::MenuChoice) {
    type.Field("itemIds", &ListContainer::itemIds);
    type.Field("dialogTemplate", &ListContainer::dialogTemplate);
    type.Field("showIfUnlocked", &ListContainer::showIfUnlocked);
}

/// A whole menu of what a store has on sale now, with prices, and of other answers after those.
class ZeltStoreMenu : public engine::Command {
public:
    static inline Global<Event<>> onEnableMultiMenu;

    Route GetRoute() const override;

private:
    using MasterList = std::vector<ListContainer>;

    void OnEnter() override;
    void AddProduct(const ListContainer& option);
    void AddService(const ListContainer& option);
    void AddGeneric(const ListContainer& option);
    void Add(const ListContainer& option, const std::string& text, int templateIndex);
    std::string TextOf(const ListContainer& option, const std::string& nameKey,
                       const std::string& descriptionKey = "") const;
    std::string PriceTag(Ref<GenericObject> entry) const;

    // Turns a number that counts from 1 into an index that counts from 0. An option with 3 gives
    // 2; an option with 0 and a usual of 2 gives 1; if both are 0, max lifts the result to 1 and
    // the index is 0, never negative.
    static int TemplateOf(const ListContainer& option, int usual) {
        return std::max(option.dialogTemplate > 0 ? option.dialogTemplate : usual, 1) - 1;
    }

    Ref<NStoreObject> Store;
    engine::SpokenText menuTitle;
    MasterList itemIds;
    MasterList servicesIds;
    MasterList genericOptions;
    std::string selectedDialog;
    bool adBehave = false;
    int genericDialogTemplate = 0;
    // The usual template of products and services, for options that name none of their own.
    int premiumDialogTemplate = 0;

    DESCRIBED(ZeltStoreMenu);
};

DESCRIBE(ZeltStoreMenu, engine::Command) {
    type.Field("Store", &ZeltStoreMenu::Store).Required();
    type.Field("menuTitle", &ZeltStoreMenu::menuTitle);
    type.Field("itemIds", &ZeltStoreMenu::itemIds);
    type.Field("servicesIds", &ZeltStoreMenu::servicesIds);
    type.Field("genericOptions", &ZeltStoreMenu::genericOptions);
    type.Field("selectedDialog", &ZeltStoreMenu::selectedDialog);
    type.Field("adBehave", &ZeltStoreMenu::adBehave);
    type.Field("genericDialogTemplate", &ZeltStoreMenu::genericDialogTemplate);
    type.Field("premiumDialogTemplate", &ZeltStoreMenu::premiumDialogTemplate);
}

auto ZeltStoreMenu::GetRoute() const -> Route {
    Route route{Route::Kind::Offers};
    // Lists the targets of all options, also of those that may be hidden or not on sale when the
    // menu is shown, because it reads only the fields.
    for (const MasterList* list : {&itemIds, &servicesIds, &genericOptions}) {
        std::ranges::transform(*list, std::back_inserter(route.blocks), &ListContainer::targetBlock);
    }
    return route;
}

void ZeltStoreMenu::OnEnter() {
    std::ranges::for_each(itemIds, std::bind_front(&ZeltStoreMenu::AddProduct, this));
    std::ranges::for_each(servicesIds, std::bind_front(&ZeltStoreMenu::AddService, this));
    std::ranges::for_each(genericOptions, std::bind_front(&ZeltStoreMenu::AddGeneric, this));
    Continue();
}

void ZeltStoreMenu::AddProduct(const ListContainer& option) {
    const auto product = NStoreObject::GetProduct(option.itemIds);
    const auto item = product->GetInventoryItem();
    const bool hasRoom = item->HasRoomFor(1);
    // A product has to be on sale now, and there must be room for one more unless showIfUnlocked
    // is set. A full item without that flag is left out.
    if (!Store->IsAvailable(product, NTimeManager::CurrentTime()) || !(hasRoom || option.showIfUnlocked)) {
        return;
    }
    int templateIndex = TemplateOf(option, premiumDialogTemplate);
    if (option.showIfUnlocked && !adBehave) {
        templateIndex = genericDialogTemplate;
    } else if (option.showIfUnlocked && item->IsUnlocked()) {
        templateIndex = genericDialogTemplate - 1;
    }
    const std::string text = TextOf(option, product->name(), item->Description());
    // An item the player has no room for is shown without a price.
    Add(option, hasRoom ? text + PriceTag(product) : text, templateIndex);
}

void ZeltStoreMenu::AddService(const ListContainer& option) {
    const auto service = NStoreObject::GetService(option.itemIds);
    if (Store->IsAvailable(service, NTimeManager::CurrentTime())) {
        // The tag goes at the very end, as MirelZeltMenuDialog drops whatever follows it.
        Add(option, TextOf(option, service->name()) + PriceTag(service),
            TemplateOf(option, premiumDialogTemplate));
    }
}

void ZeltStoreMenu::AddGeneric(const ListContainer& option) {
    Add(option, TextOf(option, option.text.Current()), TemplateOf(option, genericDialogTemplate));
    // Raised once for each generic answer, so a handler must bear being called several times for
    // one menu.
    onEnableMultiMenu->Raise();
}

void ZeltStoreMenu::Add(const ListContainer& option, const std::string& text, int templateIndex) {
    // Looked up for every option. With no name given, Select returns the window that is already
    // up, which is how the options end up together.
    const auto dialog = ZeltMenuDialog::Select(selectedDialog);
    if (!dialog || option.IsHidden()) {
        return;
    }
    if (!menuTitle.Current().empty()) {
        dialog->SetTitle(SubstituteText::SubstituteVariables(menuTitle.Current(), &GetFlowchart()));
    }
    // Captures the target by value, so the callback doesn't depend on the option it was made from.
    const Callback<> goOn(dialog, [dialog, target = option.targetBlock] { dialog->CloseAndCall(target); });
    dialog->AddOption({text, option.interactable.Value(), templateIndex, goOn});
}

std::string ZeltStoreMenu::TextOf(const ListContainer& option, const std::string& nameKey,
                                  const std::string& descriptionKey) const {
    const auto localized = [](const std::string& key) {
        // A key without a translation is shown as it stands, which lets plain text be passed where
        // a key is expected.
        return Localization::KeyExist(key) ? Localization::Get(key) : key;
    };
    // Variables are filled in before the name and the description, so markers inside those two are
    // not substituted. "Buy <Name>" with a key that translates to "Lamp" becomes "Buy Lamp".
    const std::string text = SubstituteText::SubstituteVariables(option.text.Current(), &GetFlowchart());
    const std::string named = engine::Replace(text, "<Name>", localized(nameKey));
    return engine::Replace(named, "<Description>", localized(descriptionKey));
}

// Of a price in several currencies, the first is shown.
std::string ZeltStoreMenu::PriceTag(Ref<GenericObject> entry) const {
    const auto price = Store->GetPrice(entry, NTimeManager::CurrentTime());
    // Has to keep the form that MirelZeltMenuDialog searches for. A first price of 30 gives
    // "<price>30</price>", and an empty list gives a tag with nothing in it.
    return fmt::format("<price>{}</price>", price.empty() ? "" : engine::ToText(price.front()));
}

} // namespace trovelle
