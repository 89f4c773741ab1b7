#pragma once

#include <string>

#include "engine/base/Json.hpp"

namespace engine {

/// Finds and parses the documents behind Assets. Internal to the engine.
class ContentFiles {
public:
    /// The document of a template or data asset; null when there is none. Throws on broken text.
    static const Json* FindAsset(const std::string& path);
    /// Where a mistake in the asset is to be mended: its file ("content/balance/level_rewards.jsonc, Level2"
    /// for one of several in a file), or for one that code works out from a record, the "origin" that it
    /// gives, such as "content/furniture/bakery.json, cinnamon_bun".
    static std::string PlaceOf(const std::string& path);
    /// The files with this ending in a folder and below, by name and without the ending.
    static std::vector<std::string> List(const std::string& folder, std::string_view ending);
};

} // namespace engine
