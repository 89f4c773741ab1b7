#include "services/server/SlowLanes.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"
#include "services/server/Route.hpp"

namespace services {

std::string SlowLanes::AccountOf(const WireRequest& request) {
    const std::string address = AddressOf(request);
    // A record's request names its account by its token alone.
    return address.empty() ? request.Header("authorization") : address;
}

std::string SlowLanes::AddressOf(const WireRequest& request) {
    // Only a small body names an address; a record of megabytes is not read through on the thread that reads
    // every connection.
    if (request.body.size() > Route::smallBodyBytes) {
        return "";
    }
    try {
        const engine::Json body = engine::Json::ParseBounded(request.body, ServerRequest::mostJsonValues,
                                                             ServerRequest::deepestJson);
        const engine::Json* email = body.IsObject() ? body.Find("email") : nullptr;
        if (email && email->IsText()) {
            return engine::ToLower(email->AsText());
        }
    } catch (const engine::JsonError&) {
        const auto fields = request.Fields();
        const auto address = fields.find("mailAddress");
        return address == fields.end() ? "" : engine::ToLower(address->second);
    }
    return "";
}

} // namespace services
