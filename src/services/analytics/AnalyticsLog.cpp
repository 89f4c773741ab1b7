/*
 * Appends events to a log file as one JSON object a line, and rebuilds them from those lines on
 * request. User properties live in memory and end with the run, while the switch for the engine's
 * analytics is kept in the preferences.
 */
#include "services/analytics/AnalyticsLog.hpp"

#include <fstream>

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// This is 1,048,576 bytes. The size is tested before a line is added, so the file can pass the
// limit by its last event.
constexpr uintmax_t largestLogBytes = 1 << 20;
constexpr std::string_view engineAnalyticsKey = "EngineAnalyticsEnabled";

engine::Global<std::map<std::string, std::string>> userProperties;

fs::path LogFile() {
    return engine::Device::DataFolder() / "analytics.log";
}

void SetAsideWhenFull() {
    std::error_code error;
    // For a missing file the size comes back as the largest number there is, so the error must be
    // tested too, and after the call that sets it.
    if (fs::file_size(LogFile(), error) > largestLogBytes && !error) {
        // The rename replaces an older ".old" file, so one earlier log is kept; Events does not
        // read it.
        fs::rename(LogFile(), LogFile() += ".old", error);
    }
}

AnalyticsEvent ReadEvent(const Json& line) {
    AnalyticsEvent event{.name = line["name"].AsText()};
    for (const auto& [name, value] : line["parameters"].Members()) {
        // The value is assigned after construction because the constructor would format a Json as
        // text; this way a number stays a number.
        event.parameters.emplace_back(name, "").value = value;
    }
    return event;
}

} // namespace

std::string AnalyticsEvent::ToString() const {
    std::string text = name;
    for (const AnalyticsParameter& parameter : parameters) {
        text += fmt::format(" {}={}", parameter.name, parameter.ValueText());
    }
    return text;
}

void AnalyticsLog::LogEvent(const AnalyticsEvent& event) {
    Json parameters = Json::Object();
    for (const AnalyticsParameter& parameter : event.parameters) {
        parameters.Set(parameter.name, parameter.value);
    }
    SetAsideWhenFull();
    std::ofstream file(LogFile(), std::ios::app);
    // std::endl flushes, so a failed write shows in the test below and a finished line outlasts a
    // crash of the process.
    file << Json::Object({{"name", event.name}, {"parameters", parameters}}).Dump() << std::endl;
    if (!file) {
        engine::Log::Warning("The event {} could not be written to {}", event.name, LogFile().string());
    }
}

std::vector<AnalyticsEvent> AnalyticsLog::Events() {
    std::vector<AnalyticsEvent> events;
    std::ifstream file(LogFile());
    for (std::string line; std::getline(file, line);) {
        // A process that died may have left half a line.
        if (const auto json = Json::TryParse(line)) {
            events.push_back(ReadEvent(*json));
        }
    }
    return events;
}

void AnalyticsLog::SetUserProperty(const std::string& name, const std::string& value) {
    (*userProperties)[name] = value;
}

const std::map<std::string, std::string>& AnalyticsLog::UserProperties() {
    return *userProperties;
}

void AnalyticsLog::SetEngineAnalyticsEnabled(bool enabled) {
    engine::Preferences::SetInt(engineAnalyticsKey, enabled ? 1 : 0);
}

bool AnalyticsLog::EngineAnalyticsEnabled() {
    return engine::Preferences::GetInt(engineAnalyticsKey, 1) == 1;
}

} // namespace services
