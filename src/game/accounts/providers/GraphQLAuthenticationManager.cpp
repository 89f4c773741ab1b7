#include "game/accounts/providers/GraphQLAuthenticationManager.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/providers/GraphqlServices.hpp"
#include "services/accounts/AuthTypes.hpp"

namespace trovelle {

DESCRIBE(GraphQLAuthenticationManager, Component) {}

void GraphQLAuthenticationManager::GetCurrentUser(bool createIfNotFound, Callback<> onSuccess,
                                                  Callback<> onFailure) {
    const auto found = [=](User& user) {
        Log::Info(" -- Cloud Data DOWNLOADED --: {}", user.uid);
        const bool empty = user.raw.empty();
        CloudManager::Instance()->SetCurrentUser(std::move(user));
        (empty ? onFailure : onSuccess)();
    };
    const auto missing = [=, this] {
        if (createIfNotFound) {
            Log::Info("user not found, need to create");
            CreateGraphqlUser(onSuccess, onFailure);
        } else {
            Log::Info("user not found, but skipping multiple create attempts");
            onFailure();
        }
    };
    GraphqlServices::Instance()->CurrentUserQuery({this, found}, {this, missing}, onFailure);
}

void GraphQLAuthenticationManager::CreateGraphqlUser(Callback<> onSuccess, Callback<> onFailure) {
    const services::Account& account = *FirebaseManager::Instance()->User();
    const Callback<> askAgain(this, [=, this] { GetCurrentUser(false, onSuccess, onFailure); });
    GraphqlServices::Instance()->CreateUserMutation(account.displayName, account.email, askAgain, onFailure);
}

void GraphQLAuthenticationManager::UploadWithGraphQL(User changed, Callback<> onSuccess,
                                                     Callback<> onFailure) {
    GraphqlServices::Instance()->ChangeUser(std::move(changed), onSuccess, onFailure);
}

} // namespace trovelle
