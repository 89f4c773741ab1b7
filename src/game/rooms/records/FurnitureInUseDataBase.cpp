#include "game/rooms/records/FurnitureInUseDataBase.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Text.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/RecordReaders.hpp"

namespace trovelle {
namespace {

const PersistentVariable<std::string> furnitureInUseSave("Rooms:FurnitureInUse");
constexpr int indent = 2;

/// The counts of a text, each with its decoration's id, in order. Throws JsonError where it holds none.
std::vector<std::pair<int, int>> ReadCounts(const engine::Json& document) {
    if (!document["furnitureInUse"].IsObject()) {
        throw engine::JsonError("it holds no counts");
    }
    std::vector<std::pair<int, int>> counts;
    for (const auto& [id, count] : document["furnitureInUse"].Members()) {
        counts.emplace_back(engine::ParseInt(id).value_or(0), count.AsInt());
    }
    return counts;
}

// A cloud copy or a tester's snapshot whose counts the start could not read is refused, as one whose rooms
// could not be read is: set aside, the counts would start empty, as if nothing stood in any room.
RecordReaders::Reading Check(std::string_view text) {
    if (engine::IsBlank(text)) {
        return {};
    }
    const engine::Json document = RecordReaders::Parse(text);
    ReadCounts(document);
    return {RecordReaders::ValuesIn(document), std::nullopt};
}

const bool countsRead = (RecordReaders::Note(furnitureInUseSave.Key(), &Check), true);

} // namespace

FurnitureInUseDataBase FurnitureInUseDataBase::Load() {
    FurnitureInUseDataBase loaded;
    const std::string text = furnitureInUseSave.Value();
    if (text.empty()) {
        return loaded;
    }
    try {
        for (const auto& [id, count] : ReadCounts(engine::Json::Parse(text))) {
            loaded.AddFurniture(id, count);
        }
    } catch (const engine::JsonError& error) {
        SaveManager::KeepUnreadable(furnitureInUseSave.Key().ToString(), text, error.what());
    }
    return loaded;
}

void FurnitureInUseDataBase::Save() const {
    engine::Json counts = engine::Json::Object();
    for (const auto& [id, count] : furnitureInUse) {
        counts.Set(std::to_string(id), count);
    }
    furnitureInUseSave.SetValue(engine::Json::Object({{"furnitureInUse", counts}}).Dump(indent));
}

void FurnitureInUseDataBase::AddFurniture(int id, int amount) {
    if ((furnitureInUse[id] += amount) <= 0) {
        furnitureInUse.erase(id);
    }
}

void FurnitureInUseDataBase::RemoveFurniture(int id, int amount) {
    AddFurniture(id, -amount);
}

int FurnitureInUseDataBase::GetUsedAmount(int id) const {
    const auto found = furnitureInUse.find(id);
    return found == furnitureInUse.end() ? 0 : found->second;
}

} // namespace trovelle
