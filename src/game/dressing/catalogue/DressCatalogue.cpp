// Derives the folder DressFramework from the wearables, the looks and the doll's rig.

#include "engine/Describe.hpp"
#include "engine/base/Guid.hpp"
#include "game/dressing/catalogue/Wearable.hpp"

namespace trovelle {
namespace {

using engine::Assets;
using engine::EnumName;
using engine::Json;

// Both the name under which the derived documents are registered and the start of each path inside
// them. Wearable::DressPath spells the same word out, so the two have to change together.
const std::string folder = "DressFramework";
// The order matters: the first one is named as the owner by the other records, and the profile ids
// count up from 1 along this list.
constexpr std::array profileNames = {"MirelCharacter", "PlayerAvatar"};
constexpr int crownExclusion = 1 << 0;

// PathOf("dresses", "x") gives "DressFramework/dresses/x", which is what Wearable::DressPath gives
// for a wearable named x.
std::string PathOf(std::string_view group, std::string_view name) {
    return fmt::format("{}/{}/{}", folder, group, name);
}

// The hair's colour has no layers of its own. It borrows the prefix of Hair, so that a colour rule
// reaches the very layers that the hair's pictures are on.
std::string PartPrefix(DollZone zone) {
    return EnumName(zone == DollZone::HairColour ? DollZone::Hair : zone);
}

bool IsTinted(DollZone zone) {
    return zone == DollZone::Skin || zone == DollZone::HairColour;
}

/// Writes the catalogue's documents, one group of records after another.
class CatalogueWriter {
public:
    // The order of the steps is binding. The rules need one entry per layer, so the rig is walked
    // first; AddDresses fills the lists that AddCollections writes out; and the profiles copy the
    // paths of zones, looks and collections, which must be complete by then. The result is moved
    // out, so a writer serves for one call.
    Json Write() {
        for (const Json& view : Assets::Document("dressing/DollRig")["children"].Items()) {
            CollectLayers(view["name"].AsText(), view);
        }
        AddZones();
        AddDresses();
        AddCollections();
        AddLooks();
        AddProfiles();
        assets.Set("DressDatabase",
                   Json::Object({{"type", "DressDatabase"}, {"profiles", paths["profiles"]}}));
        return std::move(assets);
    }

private:
    // In the order in which a character finds its parts.
    void CollectLayers(const std::string& view, const Json& node) {
        // A node is tested before its children, and the start of its name is enough: with a view
        // "Front", a node "TopSleeve" becomes the Top layer "FrontTopSleeve". A node that begins
        // with "Hair" is listed under both Hair and HairColour. The view's own node is tested too.
        for (const DollZone zone : engine::EnumValues<DollZone>()) {
            if (node["name"].AsText().starts_with(PartPrefix(zone))) {
                layers[zone].push_back(view + node["name"].AsText());
            }
        }
        for (const Json& child : node["children"].Items()) {
            CollectLayers(view, child);
        }
    }

    Json& Add(const std::string& group, const char* type, const std::string& name, int id) {
        const std::string path = PathOf(group, name);
        // Counted before the path is appended, so the first record of a group gets 1, the second
        // 2. The number depends on the order of adding, whereas the uniqueID is made from the path
        // and changes when the record is renamed.
        const int localID = static_cast<int>(paths[group].Items().size()) + 1;
        paths[group].Append(path);
        return assets.Set(group + "/" + name,
                          Json::Object({{"type", type},
                                        {"fullID", id},
                                        {"localID", localID},
                                        {"uniqueID", engine::Guid::FromName(path).ToString()},
                                        {"dataName", name}}));
    }

    void AddZones() {
        for (const DollZone zone : engine::EnumValues<DollZone>()) {
            Json& record = Add("zones", "DressZoneData", EnumName(zone), static_cast<int>(zone));
            const char* ruleKind = IsTinted(zone) ? "DressRuleSpriteColor" : "DressRuleSprite";
            // For HairColour this is "Hair", so two zones share a target and differ in the kind of
            // their rule.
            record.Set("targetName", PartPrefix(zone));
            record.Set("parentProfile", owner);
            record.Set("rules", Json::Array({Json::Object({{"type", ruleKind}})}));
        }
    }

    void AddDresses() {
        for (const Wearable& wearable : Wearable::All()) {
            Json& dress = Add("dresses", "DressData", wearable.name, wearable.id);
            dress.Set("parentProfile", owner);
            // The path is built from the kind's name before the collection exists. AddCollections
            // uses the same name, and the entry made in dressesByKind below makes sure that it
            // gets written.
            dress.Set("parentDressSetData", PathOf("collections", EnumName(wearable.kind)));
            dress.Set("inventoryItemData", wearable.ItemPath());
            dress.Set("targetMask", wearable.TargetMask());
            dress.Set("excludeMask", wearable.hidesHair ? crownExclusion : 0);
            dress.Set("isSet", wearable.IsSet());
            dress.Set("RuleReferences", RulesOf(wearable));
            dressesByKind[wearable.kind].Append(wearable.DressPath());
        }
    }

    Json RulesOf(const Wearable& wearable) {
        Json references;
        // Each reference pairs one zone with a list of exactly one rule.
        const auto add = [&](DollZone zone, Json rule) {
            references.Append(
                Json::Object({{"targetID", static_cast<int>(zone)}, {"rules", Json::Array({rule})}}));
        };
        for (const DollZone zone : wearable.Zones()) {
            add(zone, IsTinted(zone) ? ColourRule(wearable, zone) : SpriteRule(wearable, zone));
        }
        // The icon is added outside the loop because Zones() does not return it for a wearable
        // named after its kind or for an outfit. For the bare set, which has no zones, it is the
        // only reference.
        add(DollZone::Icon,
            Json::Object({{"type", "DressRuleSprite"}, {"sprite", Json::Array({wearable.IconKey()})}}));
        return references;
    }

    Json ColourRule(const Wearable& wearable, DollZone zone) {
        Json colours;
        // One colour per layer of the zone, all alike. A wearable for a tinted zone must have a
        // colour, because value() throws on an empty optional.
        for (size_t count = 0; count < layers[zone].size(); ++count) {
            colours.Append(engine::Codec<Color>::Write(wearable.colour.value()));
        }
        return Json::Object({{"type", "DressRuleSpriteColor"}, {"spriteColor", colours}});
    }

    // A layer that the wearable has no picture for is emptied: a sleeveless top takes the last one's sleeves
    // off.
    Json SpriteRule(const Wearable& wearable, DollZone zone) {
        Json sprites;
        for (const std::string& layer : layers[zone]) {
            const std::string key = fmt::format("doll/{}/{}", wearable.name, layer);
            // The list runs parallel to the zone's layers, so a missing picture has to keep its
            // place as an empty key. With three layers and a picture for the last alone, the
            // result is "", "", key.
            sprites.Append(Assets::Locate("pictures/" + key + ".png") ? key : "");
        }
        const char* kind = wearable.kind == WearableKind::Remove ? "DressRuleSpriteNull" : "DressRuleSprite";
        return Json::Object({{"type", kind}, {"sprite", sprites}});
    }

    void AddCollections() {
        // The map is sorted by the kind's number, so Remove (10001) comes before Top (10004) and
        // local ids follow that order. A kind without wearables gets no collection.
        for (const auto& [kind, dresses] : dressesByKind) {
            Json& collection = Add("collections", "DressingSetData", EnumName(kind), static_cast<int>(kind));
            collection.Set("parentProfileData", owner);
            collection.Set("inventoryData", InventoryPathOf(kind));
            collection.Set("dressDatas", dresses);
        }
    }

    void AddLooks() {
        for (const Json& record : Assets::Document("dressing/looks").Items()) {
            Json& look = Add("looks", "DressVisualData", record["name"].AsText(), record["id"].AsInt());
            look.Set("parentProfile", owner);
            Json& dresses = look.Set("dressDatas", Json::Array());
            for (const Json& name : record["wears"].Items()) {
                // Built from the text alone, so each name under "wears" has to be the name of a
                // wearable.
                dresses.Append(PathOf("dresses", name.AsText()));
            }
        }
    }

    // Everybody is the same doll, so the profiles share all their records.
    void AddProfiles() {
        // The counter lives in the loop's head and goes up after each use, which gives the
        // profiles the ids 1 and 2.
        for (int id = 1; const char* name : profileNames) {
            Json& profile = Add("profiles", "DressProfileData", name, id++);
            profile.Set("dressZones", paths["zones"]);
            profile.Set("dressVisualDatas", paths["looks"]);
            profile.Set("dressSetsDatas", paths["collections"]);
        }
    }

    const std::string owner = PathOf("profiles", profileNames.front());
    // Filled once by CollectLayers in the order of the rig; both rule makers go through it by
    // position.
    std::map<DollZone, std::vector<std::string>> layers;
    // The paths of each group in the order of adding. Its length also provides the next local id.
    std::map<std::string, Json> paths;
    std::map<WearableKind, Json> dressesByKind;
    Json assets;
};

// A new writer is made for each call, since Write gives its documents away.
const engine::DerivedAssets catalogue(folder, [] { return CatalogueWriter().Write(); });

} // namespace
} // namespace trovelle
