#include "game/shell/town/Scenery.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Record.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/PolygonRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scenes.hpp"

namespace trovelle {
namespace {

using engine::Json;
using engine::ReadJson;

/// Those on, so that the many who ask for the zone's scenery, some every few frames, need not search a zone
/// of hundreds of pieces for it.
Global<std::vector<Ref<Scenery>>> sceneriesOn;

Ref<engine::Picture> PictureOf(const Json& entry) {
    return engine::Assets::Require<engine::Picture>(entry["picture"].AsText());
}

// The camera clears to the same colour, but that is not lit, and would stay as bright as day all night.
void AddGrass(Color colour, Node& parent) {
    constexpr float reach = 100;
    const auto grass = Node::Create("Grass", parent)->AddComponent<engine::PolygonRenderer>();
    grass->SetSorting("Background", -2);
    grass->SetPoints({{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}});
    grass->SetColor(colour);
}

void AddGround(const Json& entry, Node& parent) {
    const auto ground = Node::Create("Ground", parent)->AddComponent<engine::PolygonRenderer>();
    ground->SetSorting("Background", -1);
    ground->SetPoints(ReadJson<std::vector<Vec2>>(entry["points"]));
    if (entry.Find("picture")) {
        ground->SetPicture(PictureOf(entry));
    } else {
        ground->SetColor(ReadJson<Color>(entry["colour"]));
    }
}

void AddProp(const Json& entry, Node& parent) {
    const auto picture = PictureOf(entry);
    const auto node = Node::Create(picture->Name(), parent);
    const auto at = ReadJson<Vec2>(entry["at"]);
    node->SetLocalPosition(at);
    node->SetLocalScale(Vec3(entry.Find("scale") ? entry["scale"].AsFloat() : 1));

    const auto sprite = node->AddComponent<engine::SpriteRenderer>();
    sprite->SetPicture(picture);
    sprite->SetFlipX(entry.Find("mirrored") != nullptr);
    if (entry.Find("flat")) {
        sprite->SetSorting("Background", 0);
    } else {
        sprite->SetSorting("Furniture", Scenery::SortingOrderAt(at.y));
    }
}

} // namespace

DESCRIBE(Scenery, Component) {
    type.Field("zone", &Scenery::zone).Required();
}

DESCRIBE(SceneryAnchor, Component) {
    type.Field("anchor", &SceneryAnchor::anchor).Required();
    type.Field("offset", &SceneryAnchor::offset);
}

int Scenery::SortingOrderAt(float y) {
    constexpr float rowsPerUnit = 4;
    return -3 * static_cast<int>(std::floor(y * rowsPerUnit)) - 30;
}

// While one zone loads over another, both are on for a moment, and the first in the scenes is the one.
Ref<Scenery> Scenery::Current() {
    std::erase_if(*sceneriesOn, [](const Ref<Scenery>& scenery) { return !scenery; });
    if (sceneriesOn->size() == 1) {
        return sceneriesOn->front();
    }
    return sceneriesOn->empty() ? Ref<Scenery>() : engine::FindInScene<Scenery>();
}

void Scenery::OnEnable() {
    sceneriesOn->push_back(Ref<Scenery>(this));
}

void Scenery::OnDisable() {
    std::erase_if(*sceneriesOn, [this](const Ref<Scenery>& scenery) { return !scenery || scenery == this; });
}

const Json& Scenery::Layout() const {
    return engine::Assets::Document("scenery/" + zone);
}

void Scenery::Awake() {
    const auto holder = Node::Create("Scenery", GetNode());
    AddGrass(ReadJson<Color>(Layout()["background"]), *holder);
    for (const Json& ground : Layout()["ground"].Items()) {
        AddGround(ground, *holder);
    }
    for (const Json& prop : Layout()["props"].Items()) {
        AddProp(prop, *holder);
    }
}

bool Scenery::Hides(Vec2 foot, const engine::Bounds& area) const {
    const Ref<Node> props = GetNode().Find("Scenery");
    if (!props) {
        return false;
    }
    const Vec2 middle = area.Center();
    return std::ranges::any_of(
        props->GetComponentsInChildren<engine::SpriteRenderer>(), [&](const auto& prop) {
            // Props on the ground are drawn under everything; those that stand sort by the row of their foot,
            // and one whose foot is in the same row may be drawn over as well as under.
            return prop->SortingLayer() == "Furniture" && prop->SortingOrder() >= SortingOrderAt(foot.y) &&
                   prop->WorldBounds().Contains(middle);
        });
}

void Scenery::Start() {
    if (const auto camera = engine::Camera::Main()) {
        camera->SetBackground(ReadJson<Color>(Layout()["background"]));
    }
}

bool Scenery::HasAnchor(std::string_view name) const {
    return Layout()["anchors"].Find(name) != nullptr;
}

Vec2 Scenery::Anchor(std::string_view name) const {
    if (!HasAnchor(name)) {
        throw std::out_of_range(fmt::format("the scenery {} has no anchor {}", zone, name));
    }
    return ReadJson<Vec2>(Layout()["anchors"][name]);
}

std::vector<Vec2> Scenery::Anchors(std::string_view prefix) const {
    std::vector<Vec2> found;
    for (const auto& [name, place] : Layout()["anchors"].Members()) {
        if (name.starts_with(prefix)) {
            found.push_back(ReadJson<Vec2>(place));
        }
    }
    return found;
}

engine::Bounds Scenery::Limits() const {
    const auto edges = ReadJson<engine::Vec4>(Layout()["limits"]);
    return {{edges.x, edges.y}, {edges.z, edges.w}};
}

void Scenery::Validate(engine::Problems& problems) const {
    for (const char* list : {"ground", "props"}) {
        for (const Json& entry : Layout()[list].Items()) {
            if (entry.Find("picture")) {
                problems.RequireName(engine::AssetKind::Picture, entry["picture"].AsText());
            }
        }
    }
}

void SceneryAnchor::Awake() {
    GetNode().SetPosition(Scenery::Current()->Anchor(anchor) + offset);
}

} // namespace trovelle
