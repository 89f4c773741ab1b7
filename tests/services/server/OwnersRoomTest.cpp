#include <gtest/gtest.h>

#include "engine/base/Files.hpp"
#include "services/server/Route.hpp"

namespace services {
namespace {

using engine::Json;

constexpr uintmax_t largest = 2 << 20;
constexpr uintmax_t keptForOwners = 256 << 10;

/// A server's routes over a small file, asked as the wire would ask them.
struct SmallServer {
    explicit SmallServer(uintmax_t keptForOwners)
        : database(folder.Path() / "server.db",
                   {.largestBytes = largest, .keptFreeBytes = 0, .keptForOwnersBytes = keptForOwners}) {}
    SmallServer(const engine::TemporaryFolder& folder, uintmax_t keptForOwners)
        : shared(&folder),
          database(folder.Path() / "server.db",
                   {.largestBytes = largest, .keptFreeBytes = 0, .keptForOwnersBytes = keptForOwners}) {}

    std::pair<int, Json> Ask(const char* path, const Json& body, const std::string& bearer = "") {
        std::string rest;
        const Route* route = Route::Find("POST", path, rest);
        ServerRequest request{rest, {}, body.Dump(), bearer, "http://127.0.0.1:1", now, Folder(), database};
        try {
            const ServerReply reply = route->Answer(request);
            return {reply.status, Json::Parse(reply.body)};
        } catch (const Refusal& refusal) {
            return {refusal.status, Json(refusal.what())};
        } catch (const DatabaseFull&) {
            return {507, Json()};
        }
    }

    /// A new guest's session, or empty when the server has no room for one.
    std::string Guest() {
        const auto [status, answer] = Ask("/auth/guest", Json::Object());
        return status == 200 ? answer["session"].AsText() : "";
    }

    std::string IdToken(const std::string& session) {
        const auto [status, answer] = Ask("/auth/token", Json::Object(), session);
        return status == 200 ? answer["idToken"].AsText() : "";
    }

    /// Whether a new guest could store a record of that many bytes.
    bool StoresAGuestsRecord(size_t bytes) {
        const std::string id = IdToken(Guest());
        if (id.empty()) {
            return false;
        }
        const Json payload = Json::Object({{"name", "g"}, {"avatar", ""}, {"raw", std::string(bytes, 'a')}});
        const Json create = Json::Object(
            {{"operationName", "CreateUser"}, {"variables", Json::Object({{"payload", payload}})}});
        Json update = create;
        update.Set("operationName", "UpdateUser");
        return Ask("/users/graphql", create, id).first == 200 &&
               Ask("/users/graphql", update, id).first == 200;
    }

    /// Records of ever fewer bytes, then bare guests, until nothing more is taken: all the room that
    /// strangers may fill is filled.
    void FillAsAStranger() {
        for (const size_t bytes : {200'000, 20'000, 2'000}) {
            for (int guest = 0; guest < 2'000 && StoresAGuestsRecord(bytes); ++guest) {
            }
        }
        for (int guest = 0; guest < 20'000 && !Guest().empty(); ++guest) {
        }
    }

    int64_t Guests() {
        return database
            .First(
                "SELECT count(*) AS count FROM accounts WHERE uid NOT IN (SELECT uid FROM logins)")["count"]
            .AsInt64();
    }

    const std::filesystem::path& Folder() const { return shared ? shared->Path() : folder.Path(); }

    engine::TemporaryFolder folder;
    const engine::TemporaryFolder* shared = nullptr;
    Database database;
    int64_t now = 1'800'000'000;
};

const Json owner = Json::Object({{"providerId", "password"},
                                 {"email", "owner@example.com"},
                                 {"secret", "marmalade"},
                                 {"install", "the owner's install"},
                                 {"displayName", "Wren"}});

TEST(OwnersRoom, StrangersWhoFillTheRecordsLockNoOwnerOut) {
    SmallServer server(keptForOwners);
    const auto [registered, account] = server.Ask("/auth/register", owner);
    ASSERT_EQ(registered, 200);
    server.FillAsAStranger();
    EXPECT_TRUE(server.Guest().empty());
    EXPECT_FALSE(server.StoresAGuestsRecord(10));

    // The owner, on a new phone, signs in with the right password, renews a token and asks for a reset.
    Json newPhone = owner;
    newPhone.Set("install", "a new phone");
    const auto [signedIn, session] = server.Ask("/auth/sign-in", newPhone);
    EXPECT_EQ(signedIn, 200);
    EXPECT_FALSE(server.IdToken(session["session"].AsText()).empty());
    EXPECT_FALSE(server.IdToken(account["session"].AsText()).empty());
    EXPECT_EQ(server.Ask("/auth/send-reset", Json::Object({{"email", "owner@example.com"}})).second["sent"],
              Json(true));
    // Renewing again and again takes no more room than a few tokens.
    for (int renewal = 0; renewal < 500; ++renewal) {
        ASSERT_FALSE(server.IdToken(session["session"].AsText()).empty()) << renewal;
    }
    EXPECT_FALSE(server.StoresAGuestsRecord(20'000));
}

TEST(OwnersRoom, GuestsSeenLongestAgoGiveWayWhenEvenTheOwnersRoomIsFull) {
    const engine::TemporaryFolder folder;
    std::string latest;
    int64_t guests = 0;
    {
        // As an earlier version let strangers fill it: to the last page.
        SmallServer filling(folder, 0);
        ASSERT_EQ(filling.Ask("/auth/register", owner).first, 200);
        // A guest who signed in after all the others.
        filling.now += 60;
        latest = filling.Guest();
        filling.now -= 60;
        filling.FillAsAStranger();
        guests = filling.Guests();
    }
    SmallServer server(folder, keptForOwners);
    Json newPhone = owner;
    newPhone.Set("install", "a new phone");
    EXPECT_EQ(server.Ask("/auth/sign-in", newPhone).first, 200);
    // What gave way was some guests', about the room kept for the owners, the one seen last kept.
    EXPECT_FALSE(latest.empty());
    EXPECT_FALSE(server.IdToken(latest).empty());
    EXPECT_GT(guests, 10);
    EXPECT_LT(server.Guests(), guests);
    EXPECT_GT(server.Guests(), 1);
    EXPECT_FALSE(server.StoresAGuestsRecord(1 << 20));
    EXPECT_EQ(server.Ask("/auth/sign-in", newPhone).first, 200);
}

} // namespace
} // namespace services
