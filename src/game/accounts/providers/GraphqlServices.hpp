#pragma once

#include "engine/base/Json.hpp"
#include "game/accounts/cloud/User.hpp"
#include "game/core/generic/Singleton.hpp"

namespace trovelle {

/// The client of the user service, which keeps one record for each account. Without an `AuthToken`, a query
/// asks sign-in for one and calls nobody: `FirebaseManager::AuthOnSignIn` says when to try again.
class GraphqlServices : public Singleton<GraphqlServices> {
public:
    static inline Global<std::string> AuthToken;

    /// Made on first use, and again after an account was deleted.
    static std::string GetCloudDeviceId();

    /// The record is the callee's to keep: a save of megabytes is not copied on the way.
    void CurrentUserQuery(Callback<User&> onUser, Callback<> onNoUser, Callback<> onFailure);
    // An empty name becomes that of a guest.
    void ChangeUser(User changed, Callback<> onSuccess, Callback<> onFailure);
    void CreateUserMutation(const std::string& name, const std::string& email, Callback<> onSuccess,
                            Callback<> onFailure);
    void ScheduleUserDelete(Callback<bool> onDone);

private:
    /// Answers with the reply's data, which the callee may take apart; null on any failure.
    void Send(const std::string& operation, engine::Json variables,
              std::function<void(engine::Json&)> onData);
    Task<> Sending(engine::Json request, std::function<void(engine::Json&)> onData);

    DESCRIBED(GraphqlServices);
};

} // namespace trovelle
