// Works out the template "placeholders/<id>" of every piece that stands on the floor.

#include "engine/assets/Assets.hpp"
#include "engine/base/Json.hpp"
#include "engine/render/Picture.hpp"
#include "game/rooms/catalogue/FurnitureRecords.hpp"

namespace trovelle {

namespace {

using engine::Json;

Json Placeholder(const FurnitureRecord& record) {
    const std::string picture = fmt::format("furniture/{}", record.Name());
    // The picture is loaded for its bounds alone. Bounds from 0 to 2 across and 0 to 4 up put the
    // sign at 1, 2.
    const engine::Bounds bounds = engine::Picture::Load(picture)->LocalBounds();
    const Json middle = Json::Array({bounds.Center().x, bounds.Center().y});
    const Json sprite = Json::Object({{"picture", picture}});

    Json children = Json::Array();
    // Both looks get the same picture and the same place for the sign, so nothing shifts when the
    // placeholder turns from locked to ready.
    for (const char* look : {"Looks/Locked", "Looks/Ready"}) {
        children.Append(Json::Object({{"name", fmt::format("{}/Ghost", look)}, {"SpriteRenderer", sprite}}));
        children.Append(Json::Object({{"name", fmt::format("{}/Sign", look)}, {"position", middle}}));
    }
    return Json::Object({{"use", "compacts/parts/Placeholder"},
                         {"UnlockableElementGrid", Json::Object({{"discoverIcon", picture}})},
                         {"children", children}});
}

const engine::DerivedAssets placeholders("placeholders", [] {
    Json templates = Json::Object();
    for (const FurnitureRecord& record : FurnitureRecord::All()) {
        // Materials and pieces of another kind get no entry, so a floor piece is the only sort
        // that can be stood in for by a template from here.
        if (!record.isMaterial && record.fields["kind"] == Json("Floor")) {
            templates.Set(std::to_string(record.ID()), Placeholder(record));
        }
    }
    return templates;
});

} // namespace

} // namespace trovelle
