/*
 * Follows letters from the assets that list them into the save and back out to the reader.
 * Building a MailBoxManager settles the starting letters, depending on what the save already
 * holds, so a test that needs a certain save writes it first. After that, LoadAllMessages and
 * SaveAllMessages read and write the list, and AddMessage or a flowchart command puts further
 * letters behind the first. The viewer is apart from this: it takes its letters from the assets it
 * is given.
 */
#include "engine/device/Clock.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/phone/mailbox/CharacterMessagesViewer.hpp"
#include "game/phone/mailbox/MailBoxManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(MailBox, ANewLetterLeavesWhatThePlayerDidAlone) {
    const auto mailbox =
        support::Build(R"({ "MailBoxManager": { "characterMessagesSOList": ["phone/letters/Varra"] } })")
            ->GetComponent<MailBoxManager>();
    // This is a copy: the marks set on it below reach the mailbox only through SaveAllMessages.
    auto letters = MailBoxManager::LoadAllMessages();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_TRUE(letters[0].HasGift());
    letters[0].rewardClaimed = true;
    letters[0].messageSeen = true;
    MailBoxManager::SaveAllMessages(letters);
    EXPECT_FALSE(mailbox->newMessages());

    mailbox->AddMessage(
        {.titleMessage = "Hello", .image = "icons/heart", .character = CharacterIds::OrleneTarn});
    // The claimed gift must stay claimed when the list is written again with a second letter. That
    // letter is unread, which is why there are new messages once more.
    EXPECT_FALSE(MailBoxManager::LoadAllMessages()[0].HasGift());
    EXPECT_TRUE(mailbox->newMessages());
    const std::string saved = SaveManager::GetPersistentVariableBase("User:UserMailboxMessages")->Value();
    // The text looked for runs up to the brackets that close the list, so it also shows that the
    // new letter went last. The sender is saved as a number.
    EXPECT_NE(saved.find(R"("image":"icons/heart","character":2,"rewards":[]}]})"), saved.npos) << saved;
}

// Letters that cannot be read, of a sender who is nobody, are written anew as if none had come, rather than
// leave the mailbox empty for good.
TEST(MailBox, LettersThatCannotBeReadAreWrittenAnew) {
    // The save is spoilt before the manager is built, since it is the building that has to notice
    // and replace it.
    SaveManager::GetPersistentVariableBase("User:UserMailboxMessages")
        ->SetValueText(R"({"messages":[{"titleMessage":"Hello","character":-1}]})");
    support::Build(R"({ "MailBoxManager": { "characterMessagesSOList": ["phone/letters/Varra"] } })");
    const auto letters = MailBoxManager::LoadAllMessages();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].character, CharacterIds::VarraQuell);
    EXPECT_TRUE(letters[0].HasGift());
}

// What the player read stays as it was written, even after a change of language; an older save's letters,
// which hold keys, are shown in the language of the day.
TEST(MailBox, ALetterIsSavedInThePlayersLanguageAndAnOlderOneStillReads) {
    // Spanish has to be chosen before the manager is built, because the starting letter is turned
    // into text as it is written.
    Localization::SelectLanguage("es");
    const auto mailbox =
        support::Build(R"({ "MailBoxManager": { "characterMessagesSOList": ["phone/letters/Varra"] } })")
            ->GetComponent<MailBoxManager>();
    // The second letter comes by way of the story: the command names keys, and the save should
    // hold their Spanish text.
    const auto flowchart = Node::Create("Chart")->AddComponent<ZeltFlowchart>();
    flowchart->LoadText(
        "== Init\nShowCharacterMessage character=OrleneTarn titleMessageKey=Letter_Marigold_Title "
        "messageKey=Letter_Marigold");
    flowchart->ExecuteBlock("Init");
    // The third letter keeps its bare keys, as in an older save.
    mailbox->AddMessage({.titleMessage = "Letter_Hat_Title", .messageContent = "Letter_Hat"});
    Localization::SelectLanguage("en");

    const auto letters = MailBoxManager::LoadAllMessages();
    ASSERT_EQ(letters.size(), 3u);
    // The expected texts are looked up in Spanish, then English is chosen again, so that the
    // letters are compared while another language is in use.
    Localization::SelectLanguage("es");
    const std::pair<std::string, std::string> spanish[] = {
        {Localization::Get("Letter_Stars_Title"), Localization::Get("Letter_Stars")},
        {Localization::Get("Letter_Marigold_Title"), Localization::Get("Letter_Marigold")}};
    Localization::SelectLanguage("en");
    for (size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(letters[index].titleMessage, spanish[index].first);
        EXPECT_EQ(letters[index].Content(), spanish[index].second);
    }
    // The date is compared down to seven decimals of a second, so the game's time must not move
    // between the command and this line.
    EXPECT_EQ(letters[1].unlockDate, NTimeManager::CurrentTime().ToString("yyyy-MM-dd HH:mm:ss.fffffff"));
    EXPECT_TRUE(MailBoxManager::IsMessageReady(letters[1].unlockDate));
    // Title and Content look the keys up when asked, so this letter reads in English.
    EXPECT_EQ(letters[2].Title(), Localization::Get("Letter_Hat_Title"));
    EXPECT_EQ(letters[2].Content(), Localization::Get("Letter_Hat"));
}

TEST(MailBox, AnEmptiedMailboxIsNotFilledAgain) {
    // An empty list that was saved counts as a mailbox the player has cleared, unlike letters that
    // cannot be read, which are replaced.
    MailBoxManager::SaveAllMessages({});
    support::Build(R"({ "MailBoxManager": { "characterMessagesSOList": ["phone/letters/Varra"] } })");
    EXPECT_TRUE(MailBoxManager::LoadAllMessages().empty());
}

TEST(MailBox, TheViewerReadsOutOneCharactersLetters) {
    const auto viewer = support::Build(R"({ "CharacterMessagesViewer": {
        "characterMessagesSOList": ["phone/letters/Varra", "phone/letters/Trovelle"] } })")
                            ->GetComponent<CharacterMessagesViewer>();
    const auto texts = viewer->GetMessagesForCharacter(CharacterIds::Trovelle);
    // Varra's letter is among the assets too, but the viewer leaves out other senders.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].starts_with("I am so glad")) << texts[0];
    EXPECT_TRUE(viewer->GetMessagesForCharacter(CharacterIds::TamselWick).empty());
}

TEST(MailBox, ALetterIsReadyFromTheStartOfItsDay) {
    const auto midnight = engine::Clock::Now().Date().AddDays(1);
    EXPECT_TRUE(MailBoxManager::IsMessageReady(""));
    // This is 23:59:59 today, mostly still ahead when the test runs, yet the letter is ready: the
    // day counts and not the hour. One second later it belongs to tomorrow and is held back.
    EXPECT_TRUE(MailBoxManager::IsMessageReady(midnight.AddSeconds(-1).ToString("s")));
    EXPECT_FALSE(MailBoxManager::IsMessageReady(midnight.ToString("s")));
    // A date that cannot be read holds the letter back, whereas an empty one lets it through.
    EXPECT_FALSE(MailBoxManager::IsMessageReady("soon"));
}

} // namespace
} // namespace trovelle
