#include "game/core/save/RecordReaders.hpp"

#include <map>
#include <mutex>
#include <vector>

#include "engine/base/Json.hpp"
#include "engine/base/TypeInfo.hpp"
#include "game/core/save/VariableBase.hpp"
#include "game/core/save/VariableKey.hpp"

namespace trovelle {
namespace {

struct Family {
    std::string collection;
    std::string nameStart;
    RecordReaders::Reader reader;
};

/// Handles are made on the frame while a backup may be judged on another thread, hence the lock.
struct Registry {
    std::mutex lock;
    /// By the key's text: a path or a GUID's text.
    std::map<std::string, RecordReaders::Reader, std::less<>> byKey;
    std::vector<Family> families;
};

// Function-local, since handles at namespace scope note themselves before main, in any order.
Registry& Readers() {
    static Registry registry;
    return registry;
}

RecordReaders::Reader Find(const Registry& registry, std::string_view key) {
    const auto found = registry.byKey.find(key);
    return found == registry.byKey.end() ? nullptr : found->second;
}

} // namespace

void RecordReaders::Note(const VariableKey& key, Reader reader) {
    if (key.IsEmpty()) {
        return;
    }
    Registry& registry = Readers();
    const std::scoped_lock locked(registry.lock);
    registry.byKey.try_emplace(key.ToString(), reader);
}

bool RecordReaders::NoteFamily(std::string collection, std::string nameStart, Reader reader) {
    Registry& registry = Readers();
    const std::scoped_lock locked(registry.lock);
    registry.families.push_back({std::move(collection), std::move(nameStart), reader});
    return true;
}

RecordReaders::Reader RecordReaders::Of(const VariableBase& variable) {
    Registry& registry = Readers();
    const std::scoped_lock locked(registry.lock);
    if (const Reader reader = Find(registry, variable.FullPath())) {
        return reader;
    }
    if (const Reader reader = Find(registry, variable.StringIdVariable())) {
        return reader;
    }
    for (const Family& family : registry.families) {
        if (variable.NameCollection() == family.collection &&
            variable.NameVariable().starts_with(family.nameStart)) {
            return family.reader;
        }
    }
    return nullptr;
}

engine::Json RecordReaders::Parse(std::string_view text) {
    return engine::Json::ParseBounded(text, mostValues, deepest);
}

size_t RecordReaders::ValuesIn(const engine::Json& json) {
    size_t values = 1;
    if (json.IsArray()) {
        for (const engine::Json& item : json.Items()) {
            values += ValuesIn(item);
        }
    } else if (json.IsObject()) {
        for (const engine::Json::Member& member : json.Members()) {
            values += ValuesIn(member.value);
        }
    }
    return values;
}

void RecordReaders::PrepareForOtherThreads() {
    // Each type is described once for good; a base is looked up once and kept too.
    for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
        type->Base();
    }
}

} // namespace trovelle
