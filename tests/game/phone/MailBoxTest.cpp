#include "engine/device/Clock.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/phone/mailbox/CharacterMessagesViewer.hpp"
#include "game/phone/mailbox/MailBoxManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(MailBox, ANewLetterLeavesWhatThePlayerDidAlone) {
    const auto mailbox =
        support::Build(R"({ "MailBoxManager": { "characterMessagesSOList": ["phone/letters/Varra"] } })")
            ->GetComponent<MailBoxManager>();
    auto letters = MailBoxManager::LoadAllMessages();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_TRUE(letters[0].HasGift());
    letters[0].rewardClaimed = true;
    letters[0].messageSeen = true;
    MailBoxManager::SaveAllMessages(letters);
    EXPECT_FALSE(mailbox->newMessages());

    mailbox->AddMessage(
        {.titleMessage = "Hello", .image = "icons/heart", .character = CharacterIds::OrleneTarn});
    EXPECT_FALSE(MailBoxManager::LoadAllMessages()[0].HasGift());
    EXPECT_TRUE(mailbox->newMessages());
    const std::string saved = SaveManager::GetPersistentVariableBase("User:UserMailboxMessages")->Value();
    EXPECT_NE(saved.find(R"("image":"icons/heart","character":2,"rewards":[]}]})"), saved.npos) << saved;
}

TEST(MailBox, AnEmptiedMailboxIsNotFilledAgain) {
    MailBoxManager::SaveAllMessages({});
    support::Build(R"({ "MailBoxManager": { "characterMessagesSOList": ["phone/letters/Varra"] } })");
    EXPECT_TRUE(MailBoxManager::LoadAllMessages().empty());
}

TEST(MailBox, TheViewerReadsOutOneCharactersLetters) {
    const auto viewer = support::Build(R"({ "CharacterMessagesViewer": {
        "characterMessagesSOList": ["phone/letters/Varra", "phone/letters/Trovelle"] } })")
                            ->GetComponent<CharacterMessagesViewer>();
    const auto texts = viewer->GetMessagesForCharacter(CharacterIds::Trovelle);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].starts_with("I am so glad")) << texts[0];
    EXPECT_TRUE(viewer->GetMessagesForCharacter(CharacterIds::TamselWick).empty());
}

TEST(MailBox, ALetterIsReadyFromTheStartOfItsDay) {
    const auto midnight = engine::Clock::Now().Date().AddDays(1);
    EXPECT_TRUE(MailBoxManager::IsMessageReady(""));
    EXPECT_TRUE(MailBoxManager::IsMessageReady(midnight.AddSeconds(-1).ToString("s")));
    EXPECT_FALSE(MailBoxManager::IsMessageReady(midnight.ToString("s")));
    EXPECT_FALSE(MailBoxManager::IsMessageReady("soon"));
}

} // namespace
} // namespace trovelle
