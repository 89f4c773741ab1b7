/*
 * Checks how accounts and their cloud saves behave: comparing a copy with the local save, reading
 * a payload into its parts, signing in, linking and deleting, and judging e-mail addresses. The
 * fixture builds the accounts scene, and the tests then reach its managers through their
 * instances. Sign-ins, uploads and downloads finish in later frames, so each step runs some frames
 * before the next one relies on its result.
 */
#include <gtest/gtest.h>

#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudData.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/cloud/CloudUtils.hpp"
#include "game/accounts/providers/EmailAuthenticationManager.hpp"
#include "game/accounts/providers/GoogleAuthenticationManager.hpp"
#include "game/accounts/providers/ZeltAuthenticationManager.hpp"
#include "game/core/save/SaveManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

class Accounts : public testing::Test {
protected:
    // The managers come from this scene, so it has to be built and run before a test body asks for
    // their instances.
    Accounts() {
        support::Build(R"({ "use": "scenes/game/managers/Accounts" })");
        support::RunFrames();
    }
};

TEST_F(Accounts, OnlyDifferentUploadsWithDifferentSummariesConflict) {
    using enum CloudData::Comparison;
    // This level is what the third summary value is compared with below: "4" matches and "5" does
    // not.
    SaveManager::SetPersistentVariable("User:PlayerLevel", 4);
    CloudData uploaded;
    uploaded.UploadLocalDataToCloud("uid");
    // The upload's own GUID must be inside the save text it carries, which holds only if it was
    // written to the save before that text was taken.
    EXPECT_NE(uploaded.saveManagerData.find(uploaded.saveGUID), std::string::npos)
        << "the save was not flushed";

    const auto compare = [&](std::string date, std::vector<std::string> values) {
        CloudData cloud;
        cloud.date = date;
        for (const std::string& value : values) {
            cloud.cloudDatas.push_back({.value = value});
        }
        return cloud.CompareSaves();
    };
    // An equal date settles it: the copy is this device's own upload, even though its values all
    // differ.
    EXPECT_EQ(compare(uploaded.date, {"9", "9", "9"}), Local);
    // With another date, be it older, empty or far ahead, the summary decides. A fourth value is
    // ignored, while a summary too short to hold the level counts as different and is left to the
    // user.
    for (const std::string& date : {std::string("1"), std::string(), std::string("999999999999999999")}) {
        EXPECT_EQ(compare(date, {"0", "0", "4"}), Local);
        EXPECT_EQ(compare(date, {"0", "0", "4", "1"}), Local);
        EXPECT_EQ(compare(date, {"0", "0", "5"}), User);
        EXPECT_EQ(compare(date, {"0", "0"}), User);
    }
}

TEST_F(Accounts, EachPartReadsItsOwnEntryOfThePayload) {
    CloudData data;
    CloudAvatarData avatar;
    data.cloudID = "kept";
    // Each Value is JSON held as text inside JSON. The entries stand in the opposite order to the
    // array of readers, so they have to be matched by Key.
    CloudDictionary::FromJson(R"({"keyValueList": [
        {"Key": "CloudAvatarData", "Value": "{\"avatarDatas\": [{\"value\": \"hat\"}]}"},
        {"Key": "CloudData", "Value": "{\"date\": \"7\", \"cloudDatas\": [{\"icon\": {\"id\": 3}}]}"}]})",
                              std::array<IDataCloud*, 2>{&data, &avatar});
    // The payload has no cloudID, so the one set before reading stays: "7", "kept" and "hat".
    EXPECT_EQ(data.date + data.cloudID + avatar.avatarDatas.at(0).value, "7kepthat");
}

// Megabytes of small values would be held as a tree many times their size.
TEST_F(Accounts, APayloadOfCountlessValuesIsRefusedAsItIsRead) {
    CloudData data;
    CloudAvatarData avatar;
    std::string zeros = "0";
    for (int index = 0; index < 20'000; ++index) {
        zeros += ",0";
    }
    // The 20,001 zeros stand once in the outer object and once inside an entry's text, which is
    // parsed separately, so both readings need the limit.
    for (const std::string& payload :
         {R"({"keyValueList": [], "padding": [)" + zeros + "]}",
          R"({"keyValueList": [{"Key": "CloudData", "Value": "{\"date\": \"7\", \"padding\": [)" + zeros +
              R"(]}"}]})"}) {
        EXPECT_THROW(CloudDictionary::FromJson(payload, std::array<IDataCloud*, 2>{&data, &avatar}),
                     engine::JsonError);
    }
    // The second payload gives a date before its padding, yet nothing of a refused payload may
    // reach the data.
    EXPECT_EQ(data.date, "");
}

TEST_F(Accounts, WaysToSignInCanBeLinkedAndUnlinked) {
    const auto providers = ZeltAuthenticationManager::Instance();
    providers->GoogleAuthenticationManager()->SignInWithGoogle({});
    support::RunFrames(10);
    // Linking adds a second way in to the account signed in above, hence the count of two.
    providers->EmailAuthenticationManager()->LinkWithEmailAndPassword("wren@example.com", "marmalade", {});
    support::RunFrames(10);
    EXPECT_EQ(AuthProvidersManager::GetAllProviders(), 2);

    // The e-mail login remains, so the account still has a way in while Google is unlinked and
    // linked again.
    AuthProvidersManager::UnlinkAccountWithProviderId(ProvidersID::Google, {});
    support::RunFrames(10);
    EXPECT_FALSE(AuthProvidersManager::CheckIfProviderIsLogged(ProvidersID::Google));
    providers->GoogleAuthenticationManager()->LinkGoogleAccount({});
    support::RunFrames(10);
    EXPECT_TRUE(AuthProvidersManager::CheckIfProviderIsLogged(ProvidersID::Google));

    int failures = 0;
    FirebaseManager::Instance()->AuthOnSignInFailure.Add(providers, [&] { ++failures; });
    // The first password is the one linked above and the second is wrong, so exactly one failure
    // is expected.
    for (const char* password : {"marmalade", "porridge"}) {
        providers->EmailAuthenticationManager()->ReAuthenticateAsync("wren@example.com", password);
    }
    support::RunFrames(10);
    EXPECT_EQ(failures, 1);
}

TEST_F(Accounts, DeletingTakesTheCloudCopyAndKeepsTheLogin) {
    const auto cloud = CloudManager::Instance();
    ZeltAuthenticationManager::Instance()->GoogleAuthenticationManager()->SignInWithGoogle({});
    support::RunFrames(10);
    cloud->DownloadDataFromCloud();
    support::RunFrames(10);
    cloud->UploadLocalSave();
    support::RunFrames(10);
    // Fetches the copy just uploaded, so that the deletion below has something to take.
    cloud->DownloadDataFromCloud();
    support::RunFrames(10);
    ASSERT_FALSE(cloud->CurrentUser().value_or(User()).raw.empty());

    cloud->DeleteUser();
    support::RunFrames(10);
    EXPECT_TRUE(FirebaseManager::Instance()->IsLoggedIn());
    // No user and a user without a save both count as empty here.
    EXPECT_TRUE(cloud->CurrentUser().value_or(User()).raw.empty());
    EXPECT_TRUE(cloud->CanUpload()) << "an empty cloud takes the next upload";
}

TEST_F(Accounts, WithoutACloudSaveThereIsNothingToDelete) {
    const auto backend = FirebaseManager::Instance();
    // Called first with nobody signed in and then for a guest without a cloud save; neither call
    // may end the login.
    CloudManager::Instance()->DeleteUser();
    backend->SignInAnonymously();
    support::RunFrames(10);
    ASSERT_TRUE(backend->IsLoggedIn());
    CloudManager::Instance()->DeleteUser();
    support::RunFrames(10);
    EXPECT_TRUE(backend->IsLoggedIn()) << "a guest's account goes only when they delete it";
}

TEST(CloudUtils, OnlyABareAddressIsValid) {
    EXPECT_TRUE(CloudUtils::IsValidEmail("wren.o'neil+home@example.com"));
    // Beyond plainly broken forms, this refuses a leading space, a display name around the
    // address, an empty part between dots and text after a line break.
    for (const char* text :
         {"", "wren", "@a.b", "a@", "a@b@c", " a@b.c", "Wren <a@b.c>", "a@b..c", "a@b.c\nCc: x"}) {
        EXPECT_FALSE(CloudUtils::IsValidEmail(text)) << text;
    }
}

} // namespace
} // namespace trovelle
