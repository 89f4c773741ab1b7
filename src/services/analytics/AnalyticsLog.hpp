#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Enum.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Text.hpp"

namespace services {

/// One named value of an analytics event: a whole number, a real one or a text.
struct AnalyticsParameter {
    template <class T>
    AnalyticsParameter(std::string name, const T& given) : name(std::move(name)) {
        if constexpr (std::is_floating_point_v<T>) {
            value = given;
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value = static_cast<int64_t>(given);
        } else if constexpr (engine::NamedEnum<T>) {
            value = engine::EnumName(given);
        } else {
            value = engine::FormatValue(given);
        }
    }

    std::string ValueText() const {
        return value.IsText() ? value.AsText() : engine::ToText(value.AsDouble());
    }

    std::string name;
    engine::Json value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Something that happened in play, named, with what it is worth knowing about it.
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    /// The name, and then "key=value" for each parameter, with blanks between them.
    std::string ToString() const;
};

/// The analytics service. Nothing leaves the device: events go to analytics.log in the data folder.
namespace AnalyticsLog {

void LogEvent(const AnalyticsEvent& event);
/// Oldest first, from earlier runs too.
std::vector<AnalyticsEvent> Events();

void SetUserProperty(const std::string& name, const std::string& value);
const std::map<std::string, std::string>& UserProperties();

/// The switch of the engine's own analytics, device statistics and performance reports. It lasts over
/// restarts.
void SetEngineAnalyticsEnabled(bool enabled);
bool EngineAnalyticsEnabled();

} // namespace AnalyticsLog
} // namespace services
