#include "engine/device/Preferences.hpp"

#include "engine/device/Device.hpp"

namespace engine::Preferences {
namespace {

constexpr float flushDelaySeconds = 0.75f;

// Not a `Global`: preferences outlive a restart of the game.
std::unique_ptr<PreferenceStore> store;
float waitedSeconds = 0;

PreferenceStore& Store() {
    if (!store) {
        store = std::make_unique<PreferenceStore>();
    }
    return *store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store().Erase(key);
}

void DeleteAll() {
    Store().Clear();
}

bool Flush() {
    waitedSeconds = 0;
    return Store().Commit();
}

bool Failing() {
    return Store().Failing();
}

const PreferenceStore::Values& All() {
    return Store().All();
}

void Open(Durability durability) {
    Close();
    store = std::make_unique<PreferenceStore>(Device::DataFolder() / "preferences.db", durability);
}

void Close() {
    store.reset();
    waitedSeconds = 0;
}

void Update(float elapsedSeconds) {
    if (!Store().HasChanges()) {
        return;
    }
    waitedSeconds += elapsedSeconds;
    if (waitedSeconds >= flushDelaySeconds) {
        Flush();
    }
}

} // namespace engine::Preferences
