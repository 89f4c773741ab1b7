#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/Assets.hpp"

namespace {

namespace fs = std::filesystem;

/// What opens a screen of Popups/ in ordinary play. Where content opens it, `named` is the button's call, the
/// conversation's command or the field that does so, and must be written somewhere in the game's content;
/// where the game opens it of itself, `named` is empty and `moment` says when.
struct Opener {
    std::string_view screen;
    std::string_view named;
    std::string_view moment = {};
};

constexpr Opener openers[] = {
    {"Account_Popup", "AccountButton.Open"},
    {"AppExitPopup", "", "the back key with no screen open"},
    {"CheatsPopup", "", "the testers' QA button, which a testers' code puts on the screen"},
    {"ChooseFurniturePopup", "OpenChooseFurniture"},
    {"Codes_Popup", "SettingsManager.OpenCodesPopup"},
    {"CompactAlbum", "MainHudController.OpenAlbumStorePopup"},
    {"CompactComplatedBFD", "", "the last element of a compact is restored"},
    {"ConfirmationPopup", "",
     "a purchase, leaving the game from the settings, an advert that cannot be shown"},
    {"ConfirmationPopupSet", "", "a house set is chosen in the decoration screen"},
    {"DailyRewardPopup", "DailyRewardButton.Open"},
    {"DeleteAccount_Popup", "CloudDataView.RemoveAccount"},
    {"Dressing_Popup", "MainHudController.OpenDressingPopUp"},
    {"EditRoomPopup", "OpenEditRoom"},
    {"EndTutorialPopUp", "", "the last step of the opening tutorial"},
    {"GachaShopPopup", "MainHudController.OpenGachaStorePopup"},
    {"Inventory_popup", "MainHudController.OpenInventoryPopup"},
    {"KeyOpenCompactBFDPopup", "", "a compact's key opens its room"},
    {"Language_popup", "SettingsManager.OpenLanguagePopup"},
    {"MapProgression_Popup", "MainHudController.OpenLocation"},
    {"MapUIPopup", "MainHudController.OpenMapPopup"},
    {"MirelGiftScreen", "MirelGiftScreen"},
    {"MoreGames_Popup", "MoreGames_Popup"},
    {"PhoneScreenPopup", "MainHudController.OpenPhoneScreen"},
    {"PlayerLevelUpBFD", "", "a new level"},
    {"PopUp_Decoration_v2", "MainHudController.OpenDecorationClosetRoom"},
    {"ProgressPass_BFD", "", "a stage of the pass is complete"},
    {"ProgressPass_Popup", "MainHudController.OpenProgressPassPopup"},
    {"RateUsPopup", "MarketingButton.Rate"},
    {"RepairRoom_popup", "", "a tap on a room that is for sale"},
    {"RoomUnlock_Popup", "", "a room has been bought"},
    {"SampleQuestion", "ManagersTest.OpenConfirmAlert"},
    {"Settings_Popup", "MainHudController.OpenSettings"},
    {"ShareSheet", "MarketingButton.SharePicture"},
    {"Store_popup", "MainHudController.OpenFurnitureStorePopup"},
    {"StyleMePopup", "OpenStyleMe"},
    {"TutorialDress_Popup", "MainHudController.OpenTutorialDressing"},
    {"TutorialIntroPopup", "", "the first step of the opening tutorial"},
    {"UnlockCompactPopup", "", "a tap on a compact of the map that is still closed"},
    {"UnlockItemsMirelGiftBFP", "", "a reward: the gift, a letter, a capsule, a tutorial step"},
    {"UnlockKeyItemBFD", "", "an element of a compact is unlocked"},
    {"UnlockKeyItemPopup", "", "the train step of the opening tutorial"},
    {"UnsavedPopup", "UnsavedWarning"},
    {"itemSelectPopup", "RequestItemCommand"},
};

/// Screens that the screen stack could show and that no feature of this game opens.
constexpr std::string_view unopened[] = {
    "CCPA_OptOut",    // the stack's own question; the privacy page asks the device's two-button question
    "GDPR_OptOut",    // the stack's own question; the codes and the privacy page give the opt-outs
    "IOS14PopUp",     // the tracking pre-prompt of a platform that the game is not built for
    "UnlockItemsBFD", // a choice of rewards, which no reward offers
};

fs::path ContentRoot() {
    const auto root = engine::Assets::Locate("Localization.jsonc");
    return root ? root->parent_path() : fs::path();
}

/// The text of each file of the game's content.
std::map<fs::path, std::string> ContentTexts(const fs::path& root) {
    std::map<fs::path, std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ending = entry.path().extension();
        if (entry.is_regular_file() && (ending == ".jsonc" || ending == ".json" || ending == ".flow")) {
            std::ostringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            texts[entry.path()] = text.str();
        }
    }
    return texts;
}

/// A screen's own template does not count: it cannot open itself.
bool IsNamedElsewhere(const std::map<fs::path, std::string>& texts, const fs::path& own,
                      std::string_view name) {
    return std::ranges::any_of(texts, [&](const auto& each) {
        return each.first != own && each.second.find(name) != std::string::npos;
    });
}

const Opener* OpenerOf(std::string_view screen) {
    for (const Opener& opener : openers) {
        if (opener.screen == screen) {
            return &opener;
        }
    }
    return nullptr;
}

bool IsUnopened(std::string_view screen) {
    return std::ranges::find(unopened, screen) != std::end(unopened);
}

} // namespace

TEST(Content, EveryScreenHasSomethingThatOpensIt) {
    const fs::path root = ContentRoot();
    ASSERT_FALSE(root.empty());
    const auto texts = ContentTexts(root);
    for (const auto& entry : fs::directory_iterator(root / "Popups")) {
        const std::string screen = entry.path().stem().string();
        if (!entry.is_regular_file() || IsUnopened(screen)) {
            continue;
        }
        const Opener* opener = OpenerOf(screen);
        if (!opener) {
            ADD_FAILURE() << "Popups/" << screen << ": nothing opens it";
        } else if (!opener->named.empty() && !IsNamedElsewhere(texts, entry.path(), opener->named)) {
            ADD_FAILURE() << "Popups/" << screen << ": no content names " << opener->named
                          << ", which opens it";
        }
    }
}

TEST(Content, EveryScreenThatIsOpenedExists) {
    const fs::path root = ContentRoot();
    ASSERT_FALSE(root.empty());
    for (const Opener& opener : openers) {
        EXPECT_TRUE(fs::exists(root / "Popups" / (std::string(opener.screen) + ".jsonc"))) << opener.screen;
    }
}
