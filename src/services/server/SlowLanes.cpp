#include "services/server/SlowLanes.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"
#include "services/server/Route.hpp"

namespace services {

std::string SlowLanes::LaneOf(const WireRequest& request) {
    const auto [address, install] = NamesOf(request);
    // A request that names no address waits by whatever token it shows.
    return address.empty() ? request.Header("authorization") : address + '\n' + install;
}

bool SlowLanes::IsKnown(Database& database, const std::string& lane) {
    const size_t apart = lane.find('\n');
    // A token's holder is its account's own: there is nothing more to know.
    if (lane.starts_with(owned) || apart == std::string::npos || apart + 1 == lane.size()) {
        return false;
    }
    try {
        return std::ranges::any_of(Knowing(), [&](const KnownInstall& known) {
            return known(database, lane.substr(0, apart), lane.substr(apart + 1));
        });
    } catch (const std::exception&) {
        // A records' fault is told when the request is answered; until then the install waits as a
        // stranger's.
        return false;
    }
}

std::pair<std::string, std::string> SlowLanes::NamesOf(const WireRequest& request) {
    // Only a small body names an address; a record of megabytes is not read through on the thread that reads
    // every connection.
    if (request.body.size() > Route::smallBodyBytes) {
        return {};
    }
    const auto text = [](const engine::Json& body, const char* name) {
        const engine::Json* found = body.IsObject() ? body.Find(name) : nullptr;
        return found && found->IsText() ? found->AsText() : "";
    };
    try {
        const engine::Json body = engine::Json::ParseBounded(request.body, ServerRequest::mostJsonValues,
                                                             ServerRequest::deepestJson);
        const std::string address = engine::ToLower(text(body, "email"));
        // A game-services player's sign-in names no address; all of them had waited in one lane that was
        // never granted, so that the first after a start of the server waited 16 s behind two hundred
        // strangers signing in to fresh made-up addresses.
        if (address.empty() && !text(body, "secret").empty()) {
            return {std::string(signInsByCode), text(body, "secret")};
        }
        return {address, text(body, "install")};
    } catch (const engine::JsonError&) {
        const auto fields = request.Fields();
        const auto address = fields.find("mailAddress");
        // A tester's install is told by the proof that it shows.
        return {address == fields.end() ? "" : engine::ToLower(address->second),
                request.Header("authorization")};
    }
}

} // namespace services
