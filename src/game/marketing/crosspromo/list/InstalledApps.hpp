#pragma once

#include <span>

#include "engine/base/Enum.hpp"

namespace trovelle {

NAMED_ENUM(InstalledAppEnum, PuddleDucks = 0, FerretPost = 10, CrabCove = 20, WindmillBakery = 30);

/// What the stores call one of the studio's other apps.
struct InstalledAppData {
    std::string_view AndroidString() const { return androidBundleId; }
    std::string iOSString() const { return std::string(engine::EnumName(app)); }

    std::string_view androidBundleId;
    std::string_view iosBundleId;
    InstalledAppEnum app;
};

/// The studio's other apps.
namespace InstalledApps {

std::span<const InstalledAppData> AppsData();
// Null or empty when there is no such row.
const InstalledAppData* GetAppData(InstalledAppEnum app);
std::string GetAppBundle(InstalledAppEnum app);
const InstalledAppData* GetCurrentAppData();

} // namespace InstalledApps
} // namespace trovelle
