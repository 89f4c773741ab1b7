/*
 * Extends the base say window with a speaker, either a dressed figure or a pet's picture, and with
 * an item and a clue that can be shown beside the line. SetCharacter clears all of these, so the
 * calls that set up a speaker, an item or a clue have to come after it. Say hands the line to the
 * base with an opening delay, and the typewriter's onTextShown event ends the talking animation.
 * The figure's look stays loaded between lines and is replaced when a different neighbour is set
 * up.
 */
#include "game/dialogue/say/MirelSayDialog.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Typewriter.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"

namespace trovelle {
namespace {

constexpr float secondsToOpen = 0.5f;
constexpr std::string_view talkingState = "Talk";
constexpr std::string_view restingState = "Idle-neutral";

} // namespace

DESCRIBE(MirelSayDialog, ZeltSayDialog) {
    type.Field("dressCharacter", &MirelSayDialog::dressCharacter).Required();
    type.Field("halo", &MirelSayDialog::halo).Required();
    type.Field("backdrop", &MirelSayDialog::backdrop).Required();
    type.Field("itemDisplay", &MirelSayDialog::itemDisplay).Required();
    type.Field("itemContainer", &MirelSayDialog::itemContainer).Required();
    type.Field("cluePicture", &MirelSayDialog::cluePicture).Required();
    type.Field("nakedID", &MirelSayDialog::nakedID);
    type.Field("removeSetID", &MirelSayDialog::removeSetID);
    type.Method("ToggleCluePictrue", &MirelSayDialog::ToggleCluePictrue);
    type.Method("PlayCharacterAnimation", &MirelSayDialog::PlayCharacterAnimation);
    type.Method("SetTriggerCharacterAnimation", &MirelSayDialog::SetTriggerCharacterAnimation);
}

void MirelSayDialog::Awake() {
    ZeltSayDialog::Awake();
    GetWriter()->TextPlayer()->onTextShown.Add(this, &MirelSayDialog::StopTalking);
}

// The first line after the window appears waits 0.5 seconds before it types; later ones wait 0,
// because the exchange leaves isActive true until OnDisable clears it.
void MirelSayDialog::Say(engine::SpokenLine line) {
    line.secondsBeforeTyping = std::exchange(isActive, true) ? 0 : secondsToOpen;
    ZeltSayDialog::Say(std::move(line));
}

// A plain line has no figure, and must not be left with that of the last neighbour.
void MirelSayDialog::SetCharacter(Ref<engine::Character> character) {
    ZeltSayDialog::SetCharacter(character);
    dressCharacter->SetActive(false);
    ShowSpeaker(false);
    HideItem();
    ToggleCluePictrue(false);
}

// The name takes the speaker's colour, on the plate's own light colour, on which each of the cast's colours
// reads.
void MirelSayDialog::ShowNameColor(Color color) {
    ZeltSayDialog::ShowNameColor(color);
    SetNameBackgroundColor(std::nullopt);
    halo->SetColor(color);
}

void MirelSayDialog::SetupDressCharacter(const std::string& neighborID, Ref<DressVisualData> look) {
    SetCharacterImage(nullptr);
    ShowSpeaker(true);
    dressCharacter->SetActive(true);
    // The same neighbour again returns here with the look still on, pieces from
    // SetUpPrersonalization included, so the look argument is read only when the ID changes.
    if (std::exchange(neighbordID, neighborID) == neighborID) {
        return;
    }
    dressCharacter->LoadRule(DressDatabase::GetDressDataByFullID(removeSetID));
    dressCharacter->LoadRule(DressDatabase::GetDressDataByFullID(nakedID));
    dressCharacter->LoadVisualData(look);
}

// Has to follow SetupDressCharacter, which for a new neighbour loads a whole look after whatever
// rules the figure already had.
void MirelSayDialog::SetUpPrersonalization(const DressVisualPersonalization& personalization) {
    for (const auto dress :
         dressCharacter->CurrentProfileData()->GetDressDatasBySavedIDs(personalization.DressDatas_ID)) {
        dressCharacter->LoadRule(dress);
    }
}

void MirelSayDialog::SetPetCharacter(const PetData& pet) {
    ShowSpeaker(true);
    dressCharacter->SetActive(false);
    SetCharacterImage(pet.PetIcon());
}

void MirelSayDialog::ShowSpeaker(bool shown) {
    halo->SetActive(shown);
    backdrop->SetActive(shown);
}

Ref<engine::Animator> MirelSayDialog::CharacterAnim() const {
    return dressCharacter->GetComponent<engine::Animator>();
}

void MirelSayDialog::PlayCharacterAnimation(std::string_view state) {
    CharacterAnim()->Play(state.empty() ? talkingState : state);
}

// Ends only the "Talk" state, the one that an empty name starts in PlayCharacterAnimation. A pose
// that the caller named goes on playing after the text is shown.
void MirelSayDialog::StopTalking() {
    if (CharacterAnim()->CurrentState() == talkingState) {
        CharacterAnim()->Play(restingState);
    }
}

void MirelSayDialog::SetTriggerCharacterAnimation(std::string_view trigger) {
    CharacterAnim()->SetTrigger(trigger);
}

void MirelSayDialog::ShowItem(int inventoryID) {
    const auto item = InventoryDatabase::GetItemByID(inventoryID);
    // An unknown ID leaves the container as it was, so an item already held up stays up.
    if (!item) {
        Log::Info("Fail to detect inventory with id {}", inventoryID);
        return;
    }
    itemContainer->SetActive(true);
    // When the display does not take the item itself, its plain icon is shown instead.
    if (!itemDisplay->ShowItem(*item)) {
        itemDisplay->SetKeyItem(item->Icon());
    }
}

void MirelSayDialog::ShowPet(const PetData& pet) {
    itemContainer->SetActive(true);
    itemDisplay->SetKeyItem(pet.PetIcon());
}

void MirelSayDialog::HideItem() {
    itemContainer->SetActive(false);
}

void MirelSayDialog::ToggleCluePictrue(bool shown) {
    cluePicture->SetActive(shown);
}

} // namespace trovelle
