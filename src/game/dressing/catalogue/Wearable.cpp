#include "game/dressing/catalogue/Wearable.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/ContentReader.hpp"
#include "game/economy/inventory/InventoryType.hpp"

namespace trovelle {
namespace {

Global<std::vector<Wearable>> wearables;

} // namespace

std::string InventoryPathOf(WearableKind kind) {
    return "Inventory/" + engine::EnumName(static_cast<InventoryType>(kind));
}

DESCRIBE(Wearable) {
    type.Field("id", &Wearable::id).Required();
    type.Field("name", &Wearable::name).Required();
    type.Field("kind", &Wearable::kind).Required();
    type.Field("en", &Wearable::en).Required();
    type.Field("es", &Wearable::es).Required();
    type.Field("starter", &Wearable::starter);
    type.Field("bare", &Wearable::bare);
    type.Field("coins", &Wearable::coins);
    type.Field("shards", &Wearable::shards);
    type.Field("colour", &Wearable::colour);
    type.Field("hidesHair", &Wearable::hidesHair);
    type.Field("removes", &Wearable::removes);
}

const std::vector<Wearable>& Wearable::All() {
    if (wearables->empty()) {
        const std::string path = "dressing/wearables";
        engine::ContentReader reader(path);
        engine::Codec<std::vector<Wearable>>::Read(*wearables, engine::Assets::Document(path), reader);
    }
    return *wearables;
}

std::vector<DollZone> Wearable::Zones() const {
    switch (kind) {
        case WearableKind::Remove:
            return removes;
        case WearableKind::Outfit:
            return {DollZone::Top, DollZone::Bottom};
        default:
            return {engine::ParseEnum<DollZone>(engine::EnumName(kind)).value()};
    }
}

int Wearable::TargetMask() const {
    int mask = 0;
    for (const DollZone zone : Zones()) {
        mask |= 1 << static_cast<int>(zone);
    }
    return mask;
}

std::string Wearable::IconKey() const {
    return kind == WearableKind::Remove ? "icons/none" : "wearables/" + name;
}

} // namespace trovelle
