/*
 * Maps an account record's members to their serialized names, which differ only for `exported`,
 * since "export" is a C++ keyword.
 */
#include "game/accounts/cloud/User.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(User) {
    type.Field("uid", &User::uid);
    type.Field("name", &User::name);
    type.Field("email", &User::email);
    type.Field("deviceId", &User::deviceId);
    type.Field("raw", &User::raw);
    type.Field("avatar", &User::avatar);
    type.Field("export", &User::exported);
}

} // namespace trovelle
