/*
 * Looks up rows of one fixed table, by enum value or by the running app's own name. The span and
 * the pointers lead into that table, so they stay valid for the whole run and nobody frees them.
 */
#include "game/marketing/crosspromo/list/InstalledApps.hpp"

#include "engine/base/Search.hpp"
#include "engine/base/Text.hpp"
#include "game/AppInfo.hpp"

namespace trovelle::InstalledApps {
namespace {

using enum InstalledAppEnum;

constexpr InstalledAppData apps[] = {
    {"example.zeltmark.puddle_ducks", "example.zeltmark.puddleducks", PuddleDucks},
    {"example.zeltmark.ferret_post", "example.zeltmark.ferretpost", FerretPost},
    {"example.zeltmark.crab_cove", "example.zeltmark.crabcove", CrabCove},
    {"example.zeltmark.windmill_bakery", "example.zeltmark.windmillbakery", WindmillBakery}};

} // namespace

std::span<const InstalledAppData> AppsData() {
    return apps;
}

const InstalledAppData* GetAppData(InstalledAppEnum app) {
    return engine::FirstOrNull(apps, [app](const auto& row) { return row.app == app; });
}

std::string GetAppBundle(InstalledAppEnum app) {
    const InstalledAppData* row = GetAppData(app);
    // The result is the enum's name, such as "CrabCove", and neither of the row's bundle ids.
    return row ? row->iOSString() : "";
}

const InstalledAppData* GetCurrentAppData() {
    // "Crab cove" becomes "Crabcove", which still matches the row of CrabCove.
    const std::string product = engine::Replace(AppInfo::Name(), " ", "");
    return engine::FirstOrNull(
        apps, [&](const auto& row) { return engine::EqualsIgnoringCase(row.iOSString(), product); });
}

} // namespace trovelle::InstalledApps
