/*
 * Runs a styling screen from its first tab to the saved favourites. InitStyleMe dresses the
 * preview and resets the state of the steps, and it has to run before the tab and option handlers,
 * which index by currentStep. Choosing an option changes the preview through OnSelectDress and
 * records the cell through OnSelectOption, while changing tabs swaps the cells in a short routine.
 * OnAcceptButton turns the choices into favourites, Finish reports the end once, and a watched ad
 * begins again through StartOver.
 */
#include "game/dressing/styling/StyleMePopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/dressing/styling/StyleMeOption.hpp"
#include "game/dressing/styling/StyleMeTab.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using engine::Tween;
using TabState = StyleMeTab::TabState;

constexpr const char* adItemKey = "AD_StyleMe";
constexpr float firstTabDelaySeconds = 0.25f;
constexpr float tabIntervalSeconds = 0.12f;
constexpr float scaleSeconds = 0.125f;

} // namespace

DESCRIBE(StyleMePopup::RemoveDressStep) {
    type.Field("TabName", &RemoveDressStep::TabName);
    type.Field("removedData", &RemoveDressStep::removedData);
}

DESCRIBE(StyleMePopup, ModalWithClosePopup) {
    using engine::AssetKind;
    type.Field("dressCharacter", &StyleMePopup::dressCharacter).Required();
    type.Field("itemDisplays", &StyleMePopup::itemDisplays).Required();
    type.Field("initialRemoved", &StyleMePopup::initialRemoved);
    type.Field("clearDatas", &StyleMePopup::clearDatas);
    type.Field("nudeData", &StyleMePopup::nudeData);
    type.Field("particleDress", &StyleMePopup::particleDress).Required();
    type.Field("buttonOptionTab", &StyleMePopup::buttonOptionTab).Required();
    type.Field("NextButton", &StyleMePopup::NextButton).Required();
    type.Field("AdButton", &StyleMePopup::AdButton).Required();
    type.Field("removeDressSteps", &StyleMePopup::removeDressSteps);
    type.Field("outfitCheckBFD", &StyleMePopup::outfitCheckBFD).Required();
    type.Field("SFX_ChangeCloth", &StyleMePopup::SFX_ChangeCloth).Names(AssetKind::Sound);
    type.Field("SFX_DressingCategory", &StyleMePopup::SFX_DressingCategory).Names(AssetKind::Sound);
    type.Field("SFX_AppearTap", &StyleMePopup::SFX_AppearTap).Names(AssetKind::Sound);
    type.Field("randomAnimReactions", &StyleMePopup::randomAnimReactions);
}

void StyleMePopup::Awake() {
    ModalWithClosePopup::Awake();
    NextButton->onClick.Add(this, &StyleMePopup::OnNextButton);
    AdButton->onClick.Add(this, &StyleMePopup::OnAdButton);
    onLeftStack.Add(this, &StyleMePopup::Finish);
    ToggleAcceptButton(false);
    ToggleNextButton(false);
}

// Both arguments are taken by value because StartOver passes currentStyles and currentNeighbor
// themselves, which are overwritten below. The list needs at least one step, since at(0) throws on
// an empty one.
void StyleMePopup::InitStyleMe(std::vector<StepsStyle> styles, std::string neighborID) {
    const auto neighbor = MirelGameManager::NeighborsManager()->GetNeighborData(neighborID);
    if (!neighbor) {
        Log::Error("Fail To Init Style Me By Neighbor ID {}", neighborID);
        return;
    }
    dressCharacter->LoadVisualData(neighbor->VisualData());
    PutOn(initialRemoved);
    dressCharacter->GetComponent<engine::Animator>()->Play("Idle-neutral");
    currentStyles = std::move(styles);
    currentNeighbor = std::move(neighborID);
    currentDressCategory.clear();
    optionsSelected.assign(currentStyles.size(), noChoice);
    currentStep = 0;
    // With a single step the first is also the last (0 + 1 >= 1), so accepting is allowed from the
    // start.
    canClosePopup = IsLastStep();
    finished = false;
    ShowTabs();
    SetItems(currentStyles.at(0).items);
    UpdateCurrentStepSelected();
    ToggleAcceptButton(canClosePopup);
}

void StyleMePopup::PutOn(const DressList& dresses) {
    for (const Ref<DressData> dress : dresses) {
        dressCharacter->LoadRule(dress);
    }
}

DressList StyleMePopup::RemovalsOf(int step) const {
    return step < std::ssize(removeDressSteps) ? removeDressSteps[step].removedData : DressList();
}

// Tabs beyond the number of steps are hidden. The others start at scale zero and grow one after
// another, the first three after 0.25, 0.37 and 0.49 seconds, each with its own sound.
void StyleMePopup::ShowTabs() {
    for (int index = 0; index < std::ssize(buttonOptionTab); ++index) {
        StyleMeTab& tab = *buttonOptionTab[index];
        tab.SetActive(index < std::ssize(currentStyles));
        if (index >= std::ssize(currentStyles)) {
            continue;
        }
        const float delay = firstTabDelaySeconds + tabIntervalSeconds * static_cast<float>(index);
        tab.InitStyleStep(index, {this, &StyleMePopup::onSelectTabOption}, currentStyles[index].iconTab);
        tab.GetNode().SetLocalScale(Vec3(0));
        Tween::Scale(tab.GetNode(), Vec3(1), scaleSeconds).Delay(delay);
        Tween::After(this, delay, [this] { PlaySound(SFX_AppearTap); });
    }
}

void StyleMePopup::onSelectTabOption(int tabIndex) {
    if (tabIndex == currentStep) {
        return;
    }
    // This must happen while currentStep still names the step being left. With a choice its tab
    // becomes Done and can be tapped again; without one it returns to Normal and cannot.
    buttonOptionTab.at(currentStep)
        ->SetState(optionsSelected[currentStep] == noChoice ? TabState::Normal : TabState::Done);
    currentStep = tabIndex;
    // Stopping the earlier routine keeps two quick changes from both filling the cells.
    stepChange.Stop();
    stepChange = StartRoutine(UpdateVisualSteps());
    PlaySound(SFX_DressingCategory);
}

// A tapped tab selects itself before it reports, so here the next tab has to be selected by hand.
// The button is enabled only before the last step, which keeps currentStep + 1 within the steps.
void StyleMePopup::OnNextButton() {
    buttonOptionTab.at(currentStep + 1)->SetState(TabState::Selected);
    onSelectTabOption(currentStep + 1);
    // Once set, this stays set, so going back to an earlier tab does not lock the accept button
    // again.
    canClosePopup |= IsLastStep();
    ToggleAcceptButton(canClosePopup);
}

// The contents change only after the cells have had time to shrink, so the swap is not seen. Next
// is off meanwhile, and UpdateCurrentStepSelected turns it on again if the step already has a
// choice.
Task<> StyleMePopup::UpdateVisualSteps() {
    ToggleNextButton(false);
    ScaleOptions(0, engine::Ease::Linear);
    co_await engine::Seconds(scaleSeconds);
    UpdateCurrentStepSelected();
    SetItems(currentStyles[currentStep].items);
    ScaleOptions(1, engine::Ease::OutBounce);
}

// Cells on their way out still show the step that was left, so they take no taps.
void StyleMePopup::ScaleOptions(float scale, engine::Ease ease) {
    for (const Ref<StyleMeOption> option : itemDisplays) {
        option->GetComponent<engine::Button>()->SetInteractable(scale > 0);
        // A scaling still under way from an interrupted change would otherwise compete with the
        // new one.
        Tween::CancelAll(option->GetNode());
        Tween::Scale(option->GetNode(), Vec3(scale), scaleSeconds).Eased(ease);
    }
}

// Cell n shows item n of the step. With three items and six cells, the last three are hidden, as
// is a cell whose id gives no item. The callbacks are assigned rather than added, so refilling a
// cell does not make it report twice.
void StyleMePopup::SetItems(const std::vector<std::string>& items) {
    for (size_t index = 0; index < itemDisplays.size(); ++index) {
        StyleMeOption& option = *itemDisplays[index];
        const auto id = index < items.size() ? engine::ParseInt(items[index]) : std::nullopt;
        const auto item = id ? InventoryDatabase::GetItemByID(*id) : nullptr;
        option.SetActive(item && option.ShowItem(*item));
        option.SetStaticValue();
        option.onSelectDress = {this, &StyleMePopup::OnSelectDress};
        option.onSelectOption = {this, &StyleMePopup::OnSelectOption};
    }
}

// The first choice of a step puts on that step's removals. A later one instead loads the clearing
// dress with the old dress's target mask, so that an old dress covering other zones leaves nothing
// behind. Either way the new dress comes last and lies on top.
void StyleMePopup::OnSelectDress(Ref<DressData> dress) {
    if (const Ref<DressData> before = std::exchange(currentDressCategory[currentStep], dress)) {
        dressCharacter->LoadRule(FindDressRecord(clearDatas, &DressData::TargetMask, before->TargetMask()));
    } else {
        PutOn(RemovalsOf(currentStep));
    }
    dressCharacter->LoadRule(dress);
    particleDress->Play();
    PlaySound(SFX_ChangeCloth);
    dressCharacter->GetComponent<engine::Animator>()->Play(engine::Random::Pick(randomAnimReactions));
}

// The position of the cell is stored, so the third cell gives 2, and the mark can be restored when
// the player returns to this step.
void StyleMePopup::OnSelectOption(Ref<StyleMeOption> option) {
    optionsSelected[currentStep] =
        static_cast<int>(std::ranges::find(itemDisplays, option) - itemDisplays.begin());
    UpdateCurrentStepSelected();
}

void StyleMePopup::UpdateCurrentStepSelected() {
    // The value for no choice is -1, which equals no index, so an undecided step shows all its
    // cells unselected.
    const int chosen = optionsSelected[currentStep];
    for (int index = 0; index < std::ssize(itemDisplays); ++index) {
        itemDisplays[index]->ToggleSelected(index == chosen);
    }
    ToggleNextButton(!IsLastStep() && chosen != noChoice);
}

void StyleMePopup::ToggleAcceptButton(bool enabled) {
    acceptButton->SetInteractable(enabled);
}

void StyleMePopup::ToggleNextButton(bool enabled) {
    Log::Info("Toggle next button {}", enabled);
    NextButton->SetInteractable(enabled);
}

// The favourites are put on in this order, so the neighbour ends up looking as the preview does.
void StyleMePopup::OnAcceptButton() {
    DressList favourites = initialRemoved;
    for (int step = 0; step < std::ssize(currentStyles); ++step) {
        std::ranges::copy(RemovalsOf(step), std::back_inserter(favourites));
    }
    // The map runs in step order. Erasing first leaves each chosen dress once and in its later
    // place: with A and B listed and A chosen, the list becomes B, A.
    for (const auto& [step, dress] : currentDressCategory) {
        std::erase(favourites, dress);
        favourites.push_back(dress);
    }
    if (const auto neighbor = MirelGameManager::NeighborsManager()->GetNeighborController(currentNeighbor)) {
        neighbor->ClearFavoriteCloths();
        for (const Ref<DressData> dress : favourites) {
            neighbor->AddClothToFavorite(dress->InventoryItemData()->ID());
        }
    }
    GetAnimator()->SetTrigger("bounce");
    outfitCheckBFD->SetActive(true);
    ToggleAcceptButton(false);
    ToggleNextButton(false);
}

void StyleMePopup::OnCloseButton() {
    // Closing is ignored during a restart, which goes on to use this popup after its waits.
    if (restart.IsRunning()) {
        return;
    }
    ModalWithClosePopup::OnCloseButton();
    Finish();
}

// The close button and leaving the stack both lead here, and the flag lets only the first raise
// the event. InitStyleMe clears it for the next round.
void StyleMePopup::Finish() {
    if (!std::exchange(finished, true)) {
        onFinishStyle.Raise();
    }
}

void StyleMePopup::OnAdButton() {
    const auto onFinished = [this](const PlacementReward*, bool watched) {
        // An ad that was not watched changes nothing, and a reward that arrives during a restart
        // does not begin a second one.
        if (watched && !restart.IsRunning()) {
            restart = Spawn(StartOver());
        }
    };
    MirelGameManager::TrySeeAd({this, onFinished}, adItemKey);
}

Task<> StyleMePopup::StartOver() {
    GetAnimator()->Play("reset");
    if (outfitCheckBFD->IsActiveAndEnabled()) {
        outfitCheckBFD->Play("close");
    }
    co_await engine::Seconds(1);
    MirelGameManager::MainHud()->DoTransition(false, false);
    co_await engine::Seconds(2);
    outfitCheckBFD->SetActive(false);
    // These two go on before InitStyleMe loads the neighbour's look, so that the look is laid over
    // them and not over the clothes tried on before.
    PutOn({MirelGameManager::DressingDatabaseManager()->OffSet(), nudeData});
    InitStyleMe(currentStyles, currentNeighbor);
    MirelGameManager::MainHud()->DoTransition(true, false);
    co_await engine::Seconds(1);
    GetAnimator()->Play("open");
}

} // namespace trovelle
