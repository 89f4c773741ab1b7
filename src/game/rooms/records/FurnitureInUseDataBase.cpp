#include "game/rooms/records/FurnitureInUseDataBase.hpp"

#include "engine/base/Json.hpp"
#include "engine/base/Numbers.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {
namespace {

const PersistentVariable<std::string> furnitureInUseSave("Rooms:FurnitureInUse");
constexpr int indent = 2;

} // namespace

FurnitureInUseDataBase FurnitureInUseDataBase::Load() {
    FurnitureInUseDataBase loaded;
    const std::string text = furnitureInUseSave.Value();
    if (text.empty()) {
        return loaded;
    }
    try {
        const engine::Json document = engine::Json::Parse(text);
        if (!document["furnitureInUse"].IsObject()) {
            throw engine::JsonError("it holds no counts");
        }
        for (const auto& [id, count] : document["furnitureInUse"].Members()) {
            loaded.AddFurniture(engine::ParseInt(id).value_or(0), count.AsInt());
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
