#pragma once

#include "engine/base/Json.hpp"

/// What a device needs to stay signed in. It lies apart from the preferences, which developer tools show, in
/// a folder that only its owner can open.
namespace services::PrivateFile {

/// Null when it is missing or damaged.
engine::Json Read(std::string_view name);
void Write(std::string_view name, const engine::Json& content);
void Remove(std::string_view name);

} // namespace services::PrivateFile
