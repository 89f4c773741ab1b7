// Works out the template "placeables/<id>" of every piece and material from its record in content/furniture.

#include "engine/assets/Assets.hpp"
#include "engine/render/Grid.hpp"
#include "engine/render/Picture.hpp"
#include "game/Common.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"
#include "game/rooms/catalogue/FurnitureRecords.hpp"

namespace trovelle {
namespace {

using engine::Json;

constexpr float worldUnitsPerHeight = 0.6124f;
/// As the last two digits of a colour.
constexpr const char* glowOpacity = "e6";

Json Pair(Vec2 point) {
    return Json::Array({point.x, point.y});
}

Json Named(std::string name) {
    return Json::Object({{"name", std::move(name)}});
}

// Turns a point in cells into a position relative to the piece's origin, with height adding to y
// alone.
Vec2 Project(Vec2 cell, float height = 0) {
    return engine::Grid::isometricX * cell.x + engine::Grid::isometricY * cell.y +
           Vec2(0, worldUnitsPerHeight * height);
}

// Anything but a true boolean counts as unset, including a number or a text.
bool IsSet(const Json& flag) {
    return flag.IsBool() && flag.AsBool();
}

/// Builds what one piece adds to the template that all pieces share.
class PieceTemplate {
public:
    // Reads the size as two whole numbers, cells along x and then along y. The initialisers use
    // fields, so it has to stay declared above kind and size.
    explicit PieceTemplate(const FurnitureRecord& record)
        : record(record),
          fields(record.fields),
          kind(fields["kind"].AsText()),
          size(fields["size"].Items().at(0).AsInt(), fields["size"].Items().at(1).AsInt()) {}

    // Gathers the parts in members and joins them at the end, so a builder serves for one call; a
    // second would append everything again. The controller and the children go into the root after
    // every step that adds to them.
    Json Build() {
        root.Set("use", "rooms/PlacebleItemTemplate");
        controller.Set("itemData", record.DecorationPath());
        if (IsSet(fields["stackable"])) {
            root.Set("StackableObject", Json::Object());
            // "@" refers to the piece's root node, where the component was just put, and a longer
            // path starts from there.
            controller.Set("stackableObject", "@");
        }
        AddView(false);
        // Without a back view the controller gets no backContainer, and SetOrientation then leaves
        // the front showing in all four orientations.
        if (HasBack()) {
            AddView(true);
            controller.Set("backContainer", "@Views/Back");
        }
        AddSpots();
        AddLight();
        AddSurface();
        AddInteraction();
        // Has to be the last of the steps, because it puts the collected views into the "Views"
        // node; a view added later would be left out.
        AddControls();
        root.Set("PlaceableDecorationItemController", controller);
        root.Set("children", children);
        return root;
    }

private:
    bool HasBack() const { return IsSet(fields["back"]); }
    bool IsSeat() const { return fields["pose"] == Json("Sit"); }
    std::string PictureKey(std::string_view ending = "") const {
        return fmt::format("furniture/{}{}", record.Name(), ending);
    }

    /// Where a point of the record lies in one of the views.
    Vec2 PointIn(const Json& point, bool back) const {
        const Vec2 cell(point.Items().at(0).AsFloat(), point.Items().at(1).AsFloat());
        // The back view sees the footprint turned by half a turn. On a 2 by 1 piece the point
        // (0.5, 0.25) moves to (1.5, 0.75), while its height stays the same.
        return Project(back ? Vec2(size) - cell : cell, point.Items().at(2).AsFloat());
    }

    void AddView(bool back) {
        Json view = Named(back ? "Back" : "Front");
        // The piece starts with its front showing, and SetOrientation swaps the two views.
        view.Set("active", !back);
        Json parts = Sprites(PictureKey(back ? "_back" : ""));
        if (fields.Find("spots")) {
            parts.Append(SpotAnchors(back));
        }
        if (fields.Find("light")) {
            parts.Append(Bulb(back));
        }
        view.Set("children", parts);
        AddToViews(view);
    }

    Json Bulb(bool back) const {
        // The opacity is joined on as text, so the record's colour must come without opacity
        // digits: ffcc88 becomes ffcc88e6.
        const Json tint = Json::Object({{"color", fields["light"]["colour"].AsText() + glowOpacity}});
        const Json glow = Json::Object({{"name", "Glow"}, {"use", "rooms/Glow"}, {"SpriteRenderer", tint}});
        // SetOrientation finds this node by its name and copies its position to the lamp.
        return Json::Object({{"name", "Bulb"},
                             {"position", Pair(PointIn(fields["light"]["at"], back))},
                             {"children", Json::Array({glow})}});
    }

    Json Sprites(const std::string& picture) const {
        Json sprites = Json::Array();
        if (kind != "Floor") {
            const char* layer = kind == "Carpet" ? "Carpets" : "Furniture";
            // The name matters: the interaction of pieces that can be drawn refers to
            // "@Views/Front/Picture".
            sprites.Append(Named("Picture"))
                .Set("SpriteRenderer", Json::Object({{"picture", picture}, {"sortingLayer", layer}}));
            return sprites;
        }
        // Floor furniture is cut into upright slices, size.x + size.y of them, so that SetSorting
        // can give each its own order and characters can pass before one end and behind the other.
        // A 2 by 1 piece has columns -1, 0 and 1, named Slice0 to Slice2, with the first and last
        // marked.
        for (int column = -size.y; column < size.x; ++column) {
            sprites.Append(Named(fmt::format("Slice{}", column + size.y)))
                .Set("FurnitureSlice", Json::Object({{"picture", picture},
                                                     {"sortingLayer", "Furniture"},
                                                     {"column", column},
                                                     {"isFirst", column == -size.y},
                                                     {"isLast", column == size.x - 1}}));
        }
        return sprites;
    }

    // Makes one anchor per spot, in the record's order, so that SpotN in either view belongs to
    // the same PivotN on the root.
    Json SpotAnchors(bool back) const {
        Json anchors = Json::Array();
        const Json* pillows = fields.Find("pillows");
        for (const Json& spot : fields["spots"].Items()) {
            const size_t index = anchors.Items().size();
            const Vec2 position = PointIn(spot, back);
            Json& anchor = anchors.Append(Named(fmt::format("Spot{}", index)));
            anchor.Set("position", Pair(position));
            // SortSpot looks for this tag to sort a sitter by the piece's columns; other spots are
            // sorted by the room cell under them.
            anchor.Set("tag", IsSeat() ? "Seat" : "");
            // SortSpot sets the order on this component without testing for it, so every spot has
            // one.
            anchor.Set("SortingGroup", Json::Object({{"sortingLayer", "Furniture"}}));
            Json parts = Json::Array();
            if (back && IsSeat()) {
                // The backrest hangs below the spot, so the negated position brings it back to the
                // view's origin. For a spot at (0.5, 0.75) it sits at (-0.5, -0.75).
                parts.Append(Backrest(-position));
            }
            // Pillows are matched to spots by index, and there may be fewer of them than spots.
            if (pillows && index < pillows->Items().size()) {
                parts.Append(
                    Json::Object({{"name", "Pillow"},
                                  {"position", Pair(PointIn(pillows->Items()[index], back) - position)}}));
            }
            if (!parts.Items().empty()) {
                anchor.Set("children", parts);
            }
        }
        return Json::Object({{"name", "Pivots"}, {"children", anchors}});
    }

    // Starts hidden; the spot's "backrest" entry gives the pivot a path to it.
    Json Backrest(Vec2 position) const {
        const Json sprite = Json::Object({{"picture", PictureKey("_rest")}, {"sortingLayer", "OverUI"}});
        return Json::Object({{"name", "Backrest"},
                             {"active", false},
                             {"position", Pair(position)},
                             {"SpriteRenderer", sprite}});
    }

    void AddSpots() {
        Json pivots = Json::Array();
        for (size_t index = 0; index < fields["spots"].Items().size(); ++index) {
            const std::string name = fmt::format("Pivot{}", index);
            children.Append(Named(name)).Set("ActivityItemPivot", Spot(index));
            pivots.Append("@" + name);
        }
        controller.Set("pivots", pivots);
        // Only a piece with at least one spot gets the placer, which is also what a bed's
        // interaction refers to.
        if (!pivots.Items().empty()) {
            root.Set("DecorationsActivityPlacer", Json::Object());
        }
    }

    /// The activities that name an ActivityTag; the content check reports the others.
    Json Activities() const {
        Json tags = Json::Array();
        for (const Json& tag : fields["activities"].Items()) {
            if (tag.IsText() && engine::ParseEnum<ActivityTag>(tag.AsText())) {
                tags.Append(tag);
            }
        }
        return tags;
    }

    Json Spot(size_t index) const {
        // The path repeats the names given in AddView and SpotAnchors, so a name changed there
        // must be changed here too.
        Json spot = Json::Object({{"frontPivot", fmt::format("@Views/Front/Pivots/Spot{}", index)}});
        spot.Set("pivotData", Json::Object({{"type", "PlaceableDecorationItemPivotData"},
                                            {"spawnableTags", Activities()}}));
        // A sitter faces as the piece does; whoever stands before it faces the piece.
        spot.Set("frontOrientation", IsSeat() ? "FrontLeft" : "BackRight");
        spot.Set("backOrientation", IsSeat() ? "BackRight" : "FrontLeft");
        if (HasBack()) {
            spot.Set("backPivot", fmt::format("@Views/Back/Pivots/Spot{}", index));
        }
        // This is the same condition under which SpotAnchors creates a backrest, so the path
        // always has a node behind it.
        if (HasBack() && IsSeat()) {
            spot.Set("backrest", fmt::format("@Views/Back/Pivots/Spot{}/Backrest", index));
        }
        return spot;
    }

    void AddLight() {
        if (const Json* light = fields.Find("light")) {
            const Json lamp = Json::Object({{"name", "Lamp"},
                                            {"use", "rooms/Lamp"},
                                            {"position", Pair(PointIn((*light)["at"], false))},
                                            {"Light", Json::Object({{"color", (*light)["colour"]}})}});
            // The player works the switch, and the room, which allows only so many lights, the lamp below it.
            AddToViews(
                Json::Object({{"name", "Switch"}, {"active", false}, {"children", Json::Array({lamp})}}));
            controller.Set("lighting", "@Views/Switch/Lamp");
            // Settle hands this value to the room when it asks whether the lamp may be lit.
            controller.Set("priority", fields["tier"]);
        }
    }

    void AddSurface() {
        if (!fields.Find("surface")) {
            return;
        }
        // The collider follows the footprint's four corners in turn. For a 2 by 1 piece these are
        // the cells (0, 0), (2, 0), (2, 1) and (0, 1), each projected.
        const Json outline = Json::Array(
            {Pair({0, 0}), Pair(Project({size.x, 0})), Pair(Project(size)), Pair(Project({0, size.y}))});
        const Json cells =
            Json::Object({{"tile", "Tiles/Tile_Available"}, {"size", Json::Array({size.x, size.y})}});
        Json map = Named("Cells");
        map.Set("Tilemap", Json::Object({{"blocks", Json::Array({cells})}}));
        AddToViews(Json::Object({{"name", "Top"},
                                 {"use", "rooms/StackSurface"},
                                 {"position", Pair(Project({0, 0}, fields["surface"].AsFloat()))},
                                 {"PolygonCollider", Json::Object({{"points", outline}})},
                                 {"children", Json::Array({map})}}));
        controller.Set("stackManager", "@Views/Top");
    }

    /// Lamps, curtains and beds answer a tap.
    void AddInteraction() {
        Json interaction = Json::Object({{"viewController", "@Views"}});
        if (fields.Find("light")) {
            interaction.Set("isLighting", true);
            // Switches the light and the glow of both views together, so that turning a lit lamp
            // shows the right glow. The returned reference lets the back glow be added to the
            // stored list.
            Json& lit =
                interaction.Set("activedOpened", Json::Array({"@Views/Switch", "@Views/Front/Bulb/Glow"}));
            if (HasBack()) {
                lit.Append("@Views/Back/Bulb/Glow");
            }
        } else if (IsSet(fields["drawn"])) {
            // The two lists go together by position: the first sprite named here is given the
            // first picture of the next list.
            interaction.Set("visualRef", Json::Array({"@Views/Front/Picture"}));
            interaction.Set("replaceSprite", Json::Array({PictureKey("_drawn")}));
        } else if (fields["type"] == Json("Beds") && fields.Find("spots")) {
            interaction.Set("activityPlacer", "@");
        } else {
            return;
        }
        root.Set("PlaceableDecorationInteractive", interaction);
    }

    void AddControls() {
        // The picture is loaded while the template is built, just for its bounds: the canvas's top
        // point lies above the picture's middle, at its upper edge.
        const engine::Bounds bounds = engine::Picture::Load(PictureKey())->LocalBounds();
        children.Append(Named("Canvas"))
            .Set("FurnitureCanvas", Json::Object({{"top", Pair({bounds.Center().x, bounds.max.y})}}));
        children.Append(Json::Object({{"name", "Views"}, {"children", views}}));
    }

    void AddToViews(Json node) { views.Append(std::move(node)); }

    // Record and fields are references, so the record has to outlive the builder.
    const FurnitureRecord& record;
    const Json& fields;
    std::string kind;
    Vec2i size;
    Json root;
    Json controller;
    Json children;
    Json views;
};

// A material has no size, views or spots, so its template holds just the decoration data and the
// same icon twice, once as a swatch and once for dragging.
Json MaterialTemplate(const FurnitureRecord& record) {
    const Json sprite = Json::Object({{"picture", fmt::format("materials/{}_icon", record.Name())}});
    Json swatch = Named("Swatch");
    swatch.Set("SpriteRenderer", sprite);
    Json dragged = Named("DragEdit/Swatch");
    dragged.Set("SpriteRenderer", sprite);
    return Json::Object(
        {{"use", "rooms/MaterialItemTemplate"},
         {"MaterialDecorationItemController", Json::Object({{"itemData", record.DecorationPath()}})},
         {"children", Json::Array({swatch, dragged})}});
}

const engine::DerivedAssets placeables("placeables", [] {
    Json templates = Json::Object();
    for (const FurnitureRecord& record : FurnitureRecord::All()) {
        templates.Set(std::to_string(record.ID()),
                      record.isMaterial ? MaterialTemplate(record) : PieceTemplate(record).Build());
    }
    return templates;
});

} // namespace
} // namespace trovelle
