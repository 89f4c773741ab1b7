/*
 * Dresses the say dialog for a speaker and fills numbered placeholders in the line with names.
 * ConfigureSayDialog sets up either a pet or a neighbour; DoDialogSay shows the pictures, fills in
 * the names and hands the finished text to ZeltSay. Name and colour work with any say dialog,
 * while the figure, the animation and the pictures need a MirelSayDialog and are skipped on
 * another kind. Validate reports settings that these steps rely on.
 */
#include <regex>

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Text.hpp"
#include "engine/ui/text/RichText.hpp"
#include "game/dialogue/say/MirelSayDialog.hpp"
#include "game/dialogue/say/ZeltSay.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// A line of a neighbour or a pet, with names filled in and perhaps something to show.
class MirelSay : public ZeltSay {
public:
    void Validate(engine::Problems& problems) const override;

private:
    void ConfigureSayDialog() override;
    void DoDialogSay(std::string preparedText) override;
    void SetupPet();
    void SetUpNeighbor();
    void ShowPictures(MirelSayDialog& dialog) const;
    std::string FillNames(const std::string& line) const;
    std::optional<std::string> NameAt(int number) const;

    std::string animationPlay;
    engine::TextSource variableNeighborID;
    std::string neighboorID;
    engine::TextSource variableName;
    std::vector<engine::TextSource> variableExtraName;
    // The number of the item or, with showPet, of the pet to show.
    engine::IntegerSource variableItemID;
    bool showItem = false;
    bool showPet = false;
    bool showCluePicture = false;
    bool usePet = false;
    // Must be set if usePet is: SetupPet reads it directly, and Validate reports when it is
    // missing.
    Ref<PetData> petData;

    DESCRIBED(MirelSay);
};

DESCRIBE(MirelSay, ZeltSay) {
    type.Field("animationPlay", &MirelSay::animationPlay);
    type.Field("variableNeighborID", &MirelSay::variableNeighborID);
    type.Field("neighboorID", &MirelSay::neighboorID);
    type.Field("variableName", &MirelSay::variableName);
    type.Field("variableExtraName", &MirelSay::variableExtraName);
    type.Field("variableItemID", &MirelSay::variableItemID);
    type.Field("showItem", &MirelSay::showItem);
    type.Field("showPet", &MirelSay::showPet);
    type.Field("showCluePicture", &MirelSay::showCluePicture);
    type.Field("usePet", &MirelSay::usePet);
    type.Field("petData", &MirelSay::petData);
}

void MirelSay::ConfigureSayDialog() {
    if (usePet) {
        SetupPet();
    } else {
        SetUpNeighbor();
    }
}

void MirelSay::SetupPet() {
    sayDialog->SetCharacterName(petData->PetName(), petData->Color());
    if (const auto dialog = sayDialog.As<MirelSayDialog>()) {
        dialog->SetPetCharacter(*petData);
    }
}

void MirelSay::SetUpNeighbor() {
    // The variable wins over the fixed id, which serves only while the variable's text is empty.
    const std::string id = variableNeighborID.Value().empty() ? neighboorID : variableNeighborID.Value();
    const auto neighbor = MirelGameManager::NeighborsManager()->GetNeighborData(id);
    // An unknown id changes nothing in the dialog; the method only logs and returns.
    if (!neighbor) {
        Log::Error("FAIL TO SETUP CHARACTER WITH ID");
        return;
    }
    sayDialog->SetCharacterName(neighbor->CharacterName(), neighbor->Color());
    if (const auto dialog = sayDialog.As<MirelSayDialog>()) {
        dialog->SetupDressCharacter(neighbor->ID(), neighbor->VisualData());
        dialog->PlayCharacterAnimation(animationPlay);
        if (neighbor->UsePersonalization()) {
            dialog->SetUpPrersonalization(neighbor->DataPersonalization());
        }
    }
}

void MirelSay::DoDialogSay(std::string preparedText) {
    if (const auto dialog = sayDialog.As<MirelSayDialog>()) {
        ShowPictures(*dialog);
    }
    // The names are filled in here, after the text has been prepared, and ZeltSay receives the
    // result.
    ZeltSay::DoDialogSay(FillNames(preparedText));
}

void MirelSay::ShowPictures(MirelSayDialog& dialog) const {
    // showItem wins if both flags are set. With neither, the item is hidden, so that one from an
    // earlier line doesn't stay in view.
    if (showItem) {
        dialog.ShowItem(variableItemID.Value());
    } else if (!showPet) {
        dialog.HideItem();
    } else if (const auto pet =
                   MirelGameManager::NeighborsManager()->GetPetByID(engine::ToText(variableItemID.Value()))) {
        dialog.ShowPet(*pet);
    } else {
        // When no pet is found, the dialog is neither told to show nor to hide an item.
        Log::Info("Fail to Obtain Pet {}", variableItemID.Value());
    }
    // Set for every line, whichever case was taken above, so a clue picture goes away with the
    // first line that doesn't ask for it.
    dialog.ToggleCluePictrue(showCluePicture);
}

// Names go in last and in one pass, so that nothing in a name is taken for a marker or a tag.
std::string MirelSay::FillNames(const std::string& line) const {
    // At most three digits, so the number is 999 or less and stoi can't overflow. "{1234}" doesn't
    // match and stays as text.
    static const std::regex placeholder(R"(\{(\d{1,3})\})");
    std::string filled;
    std::string rest = line;
    // The match points into rest, so its parts are copied to filled before rest moves on to the
    // suffix. Inserted names are never searched again: a player called "{1}" keeps that name.
    for (std::smatch match; std::regex_search(rest, match, placeholder); rest = match.suffix()) {
        const auto name = NameAt(std::stoi(match.str(1)));
        // A number without a name leaves its placeholder in the line. In "Hi {0}, {7}" with one
        // extra name, {0} is replaced and {7} stays.
        filled += match.prefix().str() + (name ? engine::EscapeTags(*name) : match.str());
    }
    return filled + rest;
}

std::optional<std::string> MirelSay::NameAt(int number) const {
    if (number == 0) {
        return MirelGameManager::UserCharactersManager()->PlayerAvatarData().MyName();
    }
    if (number == 1) {
        return variableName.Value();
    }
    // Extra names start at {2}, so {3} reads index 1. The number has no sign and 0 and 1 are
    // handled above, so the index is never negative.
    const int extra = number - 2;
    return extra < std::ssize(variableExtraName) ? std::optional(variableExtraName[extra].Value())
                                                 : std::nullopt;
}

void MirelSay::Validate(engine::Problems& problems) const {
    ZeltSay::Validate(problems);
    if (usePet && !petData) {
        problems.Add("usePet needs petData");
    }
    // The pose is checked against the states of the doll's animator. An empty animationPlay is
    // allowed and isn't looked up.
    const auto doll = engine::Assets::Require<engine::Animator>("dressing/Doll");
    if (!animationPlay.empty() && !doll->HasState(animationPlay)) {
        problems.Add("there is no pose \"{}\"", animationPlay);
    }
}

} // namespace trovelle
