#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/device/Preferences.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/devtools/cheats/RaveruvuvurazCheats.hpp"
#include "game/marketing/consent/ShowCCPAOrUMP.hpp"
#include "game/shell/localization/Localization.hpp"
#include "support/Frames.hpp"
#include "support/FullDisk.hpp"

namespace trovelle {
namespace {

/// Whether a text on screen reads as the game's text of that key.
bool Shows(const std::string& key) {
    const std::string text = Localization::Get(key);
    return std::ranges::any_of(engine::Text::AllVisible(), [&text](const engine::Text::Visible& shown) {
        return shown.text->GetText() == text;
    });
}

/// Presses the button of the dialog that is labelled with the game's text of that key.
void Press(const std::string& key) {
    for (const auto& button : engine::FindAllInScene<engine::Button>()) {
        const auto label = button->GetNode().Find("Label");
        if (label && label->GetComponent<engine::Text>()->GetText() == Localization::Get(key)) {
            return button->onClick.Raise();
        }
    }
    FAIL() << "no button " << key;
}

/// A way to opt out of sharing data: the question, and the keys of its texts and of the choice.
struct OptOut {
    std::function<void()> ask;
    std::string optOut;
    std::string unsaved;
    std::string done;
    std::string ok;
    std::string choice;
};

/// An opt-out takes hold at the next start. The game says so, and closes, only once the choice is on the
/// disk; while the disk refuses it, the game stays open and says that the choice is not saved.
void OptsOutOnlyOnceSaved(const OptOut& way) {
    engine::Preferences::Open();
    way.ask();
    support::RunFrames();
    {
        const support::FullDisk full;
        engine::Preferences::SetString("large", std::string(4 * support::FullDisk::fullAtBytes, 'x'));
        Press(way.optOut);
        support::RunFrames();
    }
    EXPECT_FALSE(Shows(way.done));
    EXPECT_TRUE(Shows(way.unsaved));
    Press(way.ok);
    support::RunFrames();
    EXPECT_FALSE(engine::Runtime::QuitRequested());

    way.ask();
    support::RunFrames();
    Press(way.optOut);
    support::RunFrames();
    EXPECT_TRUE(Shows(way.done));
    Press(way.ok);
    EXPECT_TRUE(engine::Runtime::QuitRequested());
    engine::Preferences::Open();
    EXPECT_EQ(engine::Preferences::GetInt(way.choice), 1);
}

TEST(Consent, APlayersOptOutOfTheSaleOfDataClosesTheGameOnlyOnceItIsOnTheDisk) {
    const auto choices = support::Build(R"({"use": "privacy/Choices"})")->GetComponent<ShowCCPAOrUMP>();
    OptsOutOnlyOnceSaved({[choices] { choices->OpenDoNotSellMyDataSettings(); }, "Privacy_Ccpa_OptOut",
                          "Privacy_Ccpa_Unsaved", "Privacy_Ccpa_Reset", "Privacy_Ok", "CCPAOut"});
}

TEST(Consent, ATestersOptOutIsCalledSavedAndClosesTheGameOnlyOnceItIsOnTheDisk) {
    OptsOutOnlyOnceSaved({RaveruvuvurazCheats::OpenGDPRPopup, "GDPR_OptOut", "Closing_App_Unsaved",
                          "Closing_App", "GenericOk", "GDPROut"});
}

} // namespace
} // namespace trovelle
