#include "engine/device/Preferences.hpp"

#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"

#include <algorithm>
#include <future>
#include <limits>

namespace engine::Preferences {
namespace {

constexpr float flushDelaySeconds = 0.75f;

// Not a `Global`: preferences outlive a restart of the game.
std::unique_ptr<PreferenceStore> store;
float waitedSeconds = 0;
// Writing a few megabytes takes a few milliseconds; changes of more, such as a large save's, would hold the
// frame for as long as the disk takes, so the delayed commit writes them on another thread.
constexpr size_t mostBytesOnTheFrame = 4 << 20;

/// A commit that is written on another thread. No other starts until it has ended, or it could write a newer
/// value before its older one.
struct WritingOffFrame {
    std::shared_future<void> done;
    std::shared_ptr<PreferenceStore::Taken> taken;
    std::shared_ptr<std::optional<std::string>> error;
};

std::optional<WritingOffFrame> writing;

PreferenceStore& Store();

void StartWritingOffFrame() {
    auto taken = std::make_shared<PreferenceStore::Taken>(Store().TakeChanges());
    auto error = std::make_shared<std::optional<std::string>>();
    const PreferenceStore* writer = &Store();
    auto done =
        std::async(std::launch::async, [writer, taken, error] { *error = writer->WriteTaken(*taken); });
    writing = WritingOffFrame{done.share(), taken, error};
}

/// Whether no commit is being written any longer: one that is done is ended, and with `wait` one that is
/// still being written is waited for.
bool EndWritingOffFrame(bool wait) {
    if (!writing) {
        return true;
    }
    if (!wait && writing->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    writing->done.wait();
    Store().EndTaken(*writing->taken, *writing->error);
    writing.reset();
    return true;
}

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

void CountUp(std::string_view key, int fallback) {
    const int count = std::max(GetInt(key, fallback), 0);
    SetInt(key, count == std::numeric_limits<int>::max() ? count : count + 1);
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
    EndWritingOffFrame(true);
    waitedSeconds = 0;
    return Store().Commit();
}

Task<bool> FlushOffFrame() {
    EndWritingOffFrame(true);
    waitedSeconds = 0;
    StartWritingOffFrame();
    const std::shared_future<void> done = writing->done;
    const auto error = writing->error;
    co_await Http::OffFrame([done] { done.wait(); });
    EndWritingOffFrame(true);
    co_return !error->has_value();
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
    EndWritingOffFrame(true);
    store.reset();
    waitedSeconds = 0;
}

void Update(float elapsedSeconds) {
    if (!EndWritingOffFrame(false) || !Store().HasChanges()) {
        return;
    }
    waitedSeconds += elapsedSeconds;
    if (waitedSeconds < flushDelaySeconds) {
        return;
    }
    waitedSeconds = 0;
    if (Store().ChangedBytes() > mostBytesOnTheFrame) {
        StartWritingOffFrame();
    } else {
        Store().Commit();
    }
}

} // namespace engine::Preferences
