/*
 * Reads the wearables from their document and works out what the derived records need to know of
 * each. The list is built on the first call of All and shared from then on, with repeated ids
 * dropped and numbers checked on the way. Zones is the base of the rest: the mask here is made
 * from it, and so is the test for a set in the header.
 */
#include "game/dressing/catalogue/Wearable.hpp"

#include <map>

#include "engine/Describe.hpp"
#include "engine/assets/ContentReader.hpp"
#include "game/economy/inventory/InventoryType.hpp"

namespace trovelle {
namespace {

// Emptiness means "not read yet", so a document that yields no wearable is read again on the next
// call.
Global<std::vector<Wearable>> wearables;

} // namespace

std::string InventoryPathOf(WearableKind kind) {
    // The cast relies on InventoryType having an entry with the same number as each kind; its name
    // there, not the kind's own, ends the path.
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

namespace {

// A wearable's id begins with its kind's number, and the inventory of its kind is found by it.
void CheckNumbers(const Wearable& wearable, const std::string& place) {
    // The division drops the last four digits: 100040001 / 10000 is 10004, a Top. A wrong number
    // is reported, but the wearable stays in the list, as it does with a negative price.
    constexpr int idsPerKind = 10000;
    const int kind = static_cast<int>(wearable.kind);
    if (wearable.id / idsPerKind != kind) {
        engine::Log::Fault("{}, id: {} is not a {}'s, whose ids run from {}0001", place, wearable.id,
                           engine::EnumName(wearable.kind), kind);
    }
    for (const auto& [member, price] : {std::pair("coins", wearable.coins), {"shards", wearable.shards}}) {
        if (price < 0) {
            engine::Log::Fault("{}, {}: {} is less than nothing", place, member, price);
        }
    }
}

} // namespace

// Each record is named by its file and its name, where its author mends it. One whose id another record has
// already taken is reported and left out, so that none of what is worked out from the wearables fails for it.
const std::vector<Wearable>& Wearable::All() {
    if (!wearables->empty()) {
        return *wearables;
    }
    constexpr std::string_view path = "dressing/wearables";
    std::map<int, std::string> owners;
    for (const engine::Json& record : engine::Assets::Document(path).Items()) {
        const engine::Json* name = record.Find("name");
        // Without a usable name the whole record is printed instead, so that it can still be
        // found.
        const std::string place =
            fmt::format("content/{}.json, {}", path, name && name->IsText() ? name->AsText() : record.Dump());
        engine::ContentReader reader(place);
        Wearable wearable;
        try {
            engine::valueTypeOf<Wearable>.read(&wearable, record, reader);
        } catch (const engine::JsonError& error) {
            reader.Fail(error.what());
        }
        // try_emplace leaves an earlier entry alone, so the first record with an id wins, and the
        // report can name it. The numbers are checked after this, which spares a dropped record a
        // second report.
        const auto [owner, isNew] = owners.try_emplace(wearable.id, wearable.name);
        if (!isNew) {
            engine::Log::Fault("{}, id: {} is {}'s already", place, wearable.id, owner->second);
            continue;
        }
        CheckNumbers(wearable, place);
        wearables->push_back(std::move(wearable));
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
            // The remaining kinds share their name with a zone, so Hat gives the zone Hat. A new
            // kind without a zone of that name needs a case above, or value() throws.
            return {engine::ParseEnum<DollZone>(engine::EnumName(kind)).value()};
    }
}

int Wearable::TargetMask() const {
    int mask = 0;
    for (const DollZone zone : Zones()) {
        // Top is bit 4 and Bottom bit 5, so an outfit's mask is 16 + 32 = 48. Without zones the
        // mask is 0.
        mask |= 1 << static_cast<int>(zone);
    }
    return mask;
}

std::string Wearable::IconKey() const {
    // All the dresses that take something off share one icon.
    return kind == WearableKind::Remove ? "icons/none" : "wearables/" + name;
}

} // namespace trovelle
