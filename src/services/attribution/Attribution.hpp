#pragma once

#include <string>
#include <vector>

namespace services {

struct AdImpression;

/// The two attribution services. Nothing leaves the device: what they would be told goes to attribution.log
/// in the data folder. Neither hears anything until it has been allowed to.
namespace Attribution {

/// Oldest first, from earlier runs too.
std::vector<std::string> Reports();

/// Counts installs and returns.
namespace Installs {

void SetOptedIn(bool optedIn);
void Connect(const std::string& key, const std::string& appStore);
void ReportImpression(const AdImpression& impression);

} // namespace Installs

/// Counts what adverts earn.
namespace Revenue {

void SetTrackingStopped(bool stopped);
void Initialize();
void ReportAdRevenue(const AdImpression& impression, const std::string& currency);

} // namespace Revenue
} // namespace Attribution
} // namespace services
