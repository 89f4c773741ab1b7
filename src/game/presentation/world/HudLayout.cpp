/*
 * Keeps one layout of the HUD's areas for all callers in static state, looked at again when the
 * frame or the HUD asked about differs from the last call. Even then Outermost runs only if the
 * covered areas' version, or whether the HUD shows, has changed. Callers get a reference to that
 * shared layout, so a later call can change what it holds.
 */
#include "game/presentation/world/HudLayout.hpp"

#include "engine/scene/Time.hpp"
#include "game/presentation/hud/MainHudController.hpp"

namespace trovelle {
namespace {

/// Of the areas, those that no other holds: a word or an icon on a button is kept clear of with the button,
/// since each edge more is many more ways to try.
std::vector<engine::Bounds> Outermost(const std::vector<engine::Bounds>& all) {
    const auto within = [](const engine::Bounds& inner, const engine::Bounds& outer) {
        return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    std::vector<engine::Bounds> outermost;
    for (size_t index = 0; index < all.size(); ++index) {
        bool held = false;
        for (size_t other = 0; other < all.size() && !held; ++other) {
            // Two equal boxes hold each other, so only the earlier one counts as the holder: of
            // equal ones at 0 and 3, 0 stays and 3 goes. Without this both would be dropped.
            held = other != index && within(all[index], all[other]) &&
                   (!within(all[other], all[index]) || other < index);
        }
        if (!held) {
            outermost.push_back(all[index]);
        }
    }
    return outermost;
}

} // namespace

const HudLayout& HudAreas(const MainHudController& hud) {
    static const MainHudController* seenHud = nullptr;
    static int64_t seenFrame = -1;
    static uint64_t seenAreas = 0;
    static bool seenShown = false;
    static HudLayout layout;
    if (seenHud != &hud || seenFrame != engine::Time::Frame()) {
        seenHud = &hud;
        seenFrame = engine::Time::Frame();
        const bool shown = hud.IsShown();
        const std::vector<engine::Bounds>& all = hud.CoveredAreas();
        // Version 0 marks a layout never filled, so the first call fills it even when nothing else
        // differs.
        if (hud.CoveredVersion() != seenAreas || shown != seenShown || layout.version == 0) {
            seenAreas = hud.CoveredVersion();
            seenShown = shown;
            layout.areas = shown ? Outermost(all) : std::vector<engine::Bounds>{};
            layout.columns = shown ? hud.ColumnBands() : std::vector<engine::Bounds>{};
            ++layout.version;
        }
    }
    return layout;
}

} // namespace trovelle
