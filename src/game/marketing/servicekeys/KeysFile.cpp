/*
 * Collects each ServiceKey as it is constructed, so that one validation rule can look them all up
 * in VarCheckerData.
 */
#include "game/marketing/servicekeys/KeysFile.hpp"

#include "engine/assets/Validation.hpp"
#include "game/marketing/servicekeys/VarCheckerData.hpp"

namespace trovelle {

namespace {

// A local static, because keys in other translation units may be constructed before this file's
// own globals.
auto& Declared() {
    static std::vector<std::pair<const char*, const char*>> keys;
    return keys;
}

const engine::ValidationRule keysExist("VarCheckerData", [](engine::Problems& problems) {
    for (const auto& [collection, key] : Declared()) {
        if (!VarCheckerData::Instance()->GetStativVar(collection, key)) {
            problems.Add("the collection \"{}\" needs the key {}", collection, key);
        }
    }
});

} // namespace

ServiceKey::ServiceKey(const char* collection, const char* key) : collection(collection), key(key) {
    Declared().emplace_back(collection, key);
}

// An absent entry gives an empty string, not an error.
std::string ServiceKey::Value() const {
    return VarCheckerData::Instance()->GetStativVar(collection, key).value_or("");
}

} // namespace trovelle
