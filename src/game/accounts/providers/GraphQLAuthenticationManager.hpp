#pragma once

#include "game/accounts/cloud/User.hpp"

namespace trovelle {

/// Carries the cloud save to and from the account's record at the user service.
class GraphQLAuthenticationManager : public Component {
public:
    /// Hands the record to the cloud manager. One that holds no save then counts as a failure.
    void GetCurrentUser(bool createIfNotFound, Callback<> onSuccess, Callback<> onFailure);
    void UploadWithGraphQL(User changed, Callback<> onSuccess, Callback<> onFailure);

private:
    void CreateGraphqlUser(Callback<> onSuccess, Callback<> onFailure);

    DESCRIBED(GraphQLAuthenticationManager);
};

} // namespace trovelle
