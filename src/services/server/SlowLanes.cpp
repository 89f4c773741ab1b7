#include "services/server/SlowLanes.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"
#include "services/server/Route.hpp"

namespace services {

std::string SlowLanes::AccountOf(const WireRequest& request) {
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
