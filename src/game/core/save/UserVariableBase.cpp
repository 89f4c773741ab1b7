/*
 * Turns the list of saved entries into JSON text and back. WriteSaveList joins the texts of the
 * entries, taking unchanged ones from the map kept, which PrepareSaveList can fill ahead in
 * portions; WriteSaveListAnew builds its text without touching that map. Nothing here locks the
 * map, so the functions that use it must not run at the same time.
 */
#include "game/core/save/UserVariableBase.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"

#include <algorithm>

namespace trovelle {
namespace {

using engine::Json;

/// An entry of the save list as written, and the value it was written from.
struct WrittenEntry {
    std::optional<std::string> value;
    std::string text;
};

engine::Global<std::unordered_map<engine::Guid, WrittenEntry>> kept;

std::string TextOf(const UserVariableBase& entry) {
    const auto& [id, value] = entry;
    return Json::Object({{"value", value ? Json(*value) : Json()}, {"IdVariable", id.ToString()}}).Dump();
}

bool IsKept(const UserVariableBase& entry) {
    const auto found = kept->find(entry.idVariable);
    return found != kept->end() && found->second.value == entry.value;
}

UserVariableBase ReadEntry(const Json& entry) {
    const std::string& idText = StoredMember(entry, "IdVariable").AsText();
    const auto id = engine::Guid::Parse(idText);
    if (!id) {
        throw engine::JsonError(fmt::format("\"{}\" is not a GUID", idText));
    }
    const Json& value = StoredMember(entry, "value");
    // A JSON null reads as none, matching what TextOf writes for it, while an empty string stays a
    // value of its own.
    return {*id, value.IsNull() ? std::nullopt : std::optional(value.AsText())};
}

} // namespace

// Every save writes every entry, and between two saves few have changed, while some (a room's layout) are
// long: so each entry's text is kept with the value that it was written from. The list is that of Json::Dump.
std::string WriteSaveList(const std::vector<UserVariableBase>& entries) {
    std::string list = "[";
    for (const UserVariableBase& each : entries) {
        WrittenEntry& entry = (*kept)[each.idVariable];
        // An id new to the map gets an empty text, which TextOf never gives. Without that test a
        // new entry whose value is none would compare equal and add nothing to the list.
        if (entry.text.empty() || entry.value != each.value) {
            entry = {each.value, TextOf(each)};
        }
        list += list.size() > 1 ? "," : "";
        list += entry.text;
    }
    // Those of entries that are gone.
    if (kept->size() > entries.size()) {
        std::erase_if(*kept, [&](const auto& written) {
            return std::ranges::none_of(
                entries, [&](const UserVariableBase& each) { return each.idVariable == written.first; });
        });
    }
    return list + "]";
}

std::string WriteSaveListAnew(const std::vector<UserVariableBase>& entries) {
    std::string list = "[";
    for (const UserVariableBase& each : entries) {
        list += list.size() > 1 ? "," : "";
        list += TextOf(each);
    }
    return list + "]";
}

bool PrepareSaveList(const std::vector<UserVariableBase>& entries, size_t bytes) {
    size_t prepared = 0;
    bool wrote = false;
    for (const UserVariableBase& each : entries) {
        if (IsKept(each)) {
            continue;
        }
        // The budget is checked only ahead of a further write, so one changed entry gets done even
        // when its value is longer than the budget. With 100 bytes and changed values of 60, 70
        // and 10, the first two are written and the third is left.
        if (wrote && prepared >= bytes) {
            return false;
        }
        prepared += each.value ? each.value->size() : 0;
        wrote = true;
        (*kept)[each.idVariable] = {each.value, TextOf(each)};
    }
    // A call that writes the last changed entry still gives false; it takes one that finds nothing
    // to write to give true.
    return !wrote;
}

std::vector<UserVariableBase> ReadSaveList(std::string_view text) {
    const Json list = engine::IsBlank(text) ? Json() : Json::Parse(text);
    std::vector<UserVariableBase> entries;
    for (const Json& entry : list.Items()) {
        entries.push_back(ReadEntry(entry));
    }
    return entries;
}

const UserVariableBase* LastEntryOf(const std::vector<UserVariableBase>& entries, engine::Guid id) {
    // The search runs from the back, so the later of two entries with the same id is found. The
    // pointer leads into the caller's vector and is good only while that stays unchanged.
    const auto last =
        std::ranges::find_if(entries.rbegin(), entries.rend(),
                             [id](const UserVariableBase& entry) { return entry.idVariable == id; });
    return last == entries.rend() ? nullptr : &*last;
}

// An exact name goes before one that differs in case, so an object with both "Value" and "value"
// gives the one asked for.
const Json& StoredMember(const Json& object, std::string_view name) {
    if (const Json* exact = object.Find(name)) {
        return *exact;
    }
    for (const auto& [key, value] : object.Members()) {
        if (engine::EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return object[name];
}

} // namespace trovelle
