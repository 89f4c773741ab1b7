#include "game/core/save/DamagedSave.hpp"

#include "engine/base/Text.hpp"
#include "game/core/save/RecordReaders.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/versions/ResetDataFromSafeVersion.hpp"

namespace trovelle {
namespace {

/// Never found inside a value, whose quotes are escaped.
constexpr std::string_view entryStart = R"({"value":)";

/// Throws when the text is not of the variable's type, or is a number outside its bounds, such as a count
/// below nothing or a zone that is no place: a save that owes coins was written wrongly or by someone else,
/// so the value is set aside like any other that cannot be read. Every judge of a save (the start, a kept
/// backup, a cheat) asks this, so that none keeps what another would set aside.
void RequireReadable(const std::string& text, const VariableBase& variable) {
    const VariableType type = variable.IdType();
    if (type != VariableType::Null) {
        PersistentTypeData::Convert(text, VariableType::String, type);
    } else if (!engine::IsBlank(text)) {
        engine::Json::Parse(text);
    }
    if (const std::optional<std::string> fault = variable.OutOfBounds(text)) {
        throw std::range_error(*fault);
    }
}

/// Throws as RequireReadable does, or as the record's reader does; what that reader made of it, or none when
/// the game reads the variable as no record of its own.
std::optional<RecordReaders::Reading> ReadWhole(const std::string& text, const VariableBase& variable) {
    RequireReadable(text, variable);
    // A record that its reader would refuse is set aside when it is first read, and its part of the game
    // starts again.
    const RecordReaders::Reader reader = RecordReaders::Of(variable);
    return reader ? std::optional(reader(text)) : std::nullopt;
}

} // namespace

std::vector<UserVariableBase> SalvageSaveList(std::string_view text) {
    std::vector<UserVariableBase> entries;
    for (size_t start = text.find(entryStart); start != text.npos;) {
        const size_t next = text.find(entryStart, start + 1);
        const std::string_view piece = text.substr(start, next - start);
        try {
            std::ranges::move(ReadSaveList(fmt::format("[{}]", piece.substr(0, piece.rfind('}') + 1))),
                              std::back_inserter(entries));
        } catch (const engine::JsonError& error) {
            Log::Error("An entry of the saved list is lost: {}", error.what());
        }
        start = next;
    }
    return entries;
}

void SetAsideUnreadableValues(const SaveController& declarations, std::vector<UserVariableBase>& entries) {
    for (auto& [id, value] : entries) {
        const VariableBase* variable = declarations.GetVariable(id);
        if (!variable || !value) {
            continue;
        }
        try {
            RequireReadable(*value, *variable);
        } catch (const std::exception& error) {
            SaveManager::KeepUnreadable(variable->FullPath(), *value, error.what());
            value.reset();
        }
    }
}

bool RequireReadableValues(const SaveController& declarations, std::vector<UserVariableBase>& entries) {
    // A save of the game's records holds some thousands of values; each costs a start about a microsecond.
    constexpr size_t mostValuesInAll = 100'000;
    size_t values = 0;
    bool rewritten = false;
    for (auto& [id, value] : entries) {
        const VariableBase* variable = declarations.GetVariable(id);
        if (!variable || !value) {
            continue;
        }
        try {
            // A backup with a value that the start would set aside would not be restored whole.
            if (std::optional<RecordReaders::Reading> reading = ReadWhole(*value, *variable)) {
                values += reading->values;
                if (reading->kept) {
                    value = std::move(reading->kept);
                    rewritten = true;
                }
            }
        } catch (const std::exception& error) {
            throw engine::JsonError(fmt::format("{}: {}", variable->FullPath(), error.what()));
        }
    }
    if (values > mostValuesInAll) {
        throw engine::JsonError(
            fmt::format("its records hold {} values, more than a save holds ({})", values, mostValuesInAll));
    }
    return rewritten;
}

std::optional<std::string> RequireKeepable(const VariableBase& variable, const std::string& text) {
    std::optional<RecordReaders::Reading> reading;
    try {
        reading = ReadWhole(text, variable);
    } catch (const std::exception& error) {
        throw engine::JsonError(fmt::format("{}: {}", variable.FullPath(), error.what()));
    }
    if (ResetDataFromSafeVersion::WouldWipeWith(variable, text)) {
        throw engine::JsonError(fmt::format(
            "{}: the next start would wipe the save for \"{}\", a version older than {}", variable.FullPath(),
            engine::Excerpt(text), ResetDataFromSafeVersion::SAFEGAMEVERSION));
    }
    return reading ? std::move(reading->kept) : std::nullopt;
}

} // namespace trovelle
