#pragma once

#include <span>

#include "game/narrative/catalogue/NSceneData.hpp"

namespace trovelle {

/// Binds a kind of activity to its data class.
struct NRequiredActivityInfo {
    const engine::TypeInfo* SystemType = nullptr;
    NActivityType ActivityType = NActivityType::Basic;
};

/// Binds a kind of scene to its data class.
struct NRequiredSceneInfo {
    const engine::TypeInfo* SystemType = nullptr;
    NSceneType SceneType = NSceneType::Basic;
};

// Both registries find their classes among the described types, on first use or at Initialize.
// Asking for a kind that has no class throws.

namespace NActivityUtility {

void Initialize();
const NRequiredActivityInfo& GetRequiredActivityInfoByType(NActivityType kind);
std::optional<NActivityType> GetActivityTypeFromSystemType(const std::type_info& dataClass);
std::vector<const engine::TypeInfo*> GetSystemTypesFromActivityTypes(std::span<const NActivityType> kinds);

} // namespace NActivityUtility

namespace NSceneUtility {

void Initialize();
const NRequiredSceneInfo& GetRequiredSceneInfoByType(NSceneType kind);
std::vector<const engine::TypeInfo*> GetSystemTypesFromSceneTypes(std::span<const NSceneType> kinds);

} // namespace NSceneUtility
} // namespace trovelle
