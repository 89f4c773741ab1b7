#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.hpp"
#include "engine/base/TypeInfo.hpp"

namespace engine {

class Object;

/// Collects what is wrong with one piece of content.
class Problems {
public:
    explicit Problems(std::string place) : place(std::move(place)) {}

    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        Log::Fault("{}: {}", place, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Adds a problem unless the name exists; see NameCheck.
    void RequireName(AssetKind kind, std::string_view name);

private:
    std::string place;
};

/// Says how to look up one kind of name (see FieldInfo::Names). Declare one at namespace scope.
struct NameCheck {
    NameCheck(AssetKind kind, bool (*exists)(const std::string& name));
};

/// A rule about content as a whole, such as ids being unique. Declare one at namespace scope.
/// A rule about one object belongs in its Validate.
struct ValidationRule {
    ValidationRule(std::string_view name, void (*check)(Problems& problems));
};

/// Loads content and reports every mistake with its file and place.
class Validation {
public:
    /// Everything under content/, and every rule. Nothing may have been loaded before.
    static std::vector<std::string> CheckAll();
    /// One asset and what it refers to.
    static std::vector<std::string> Check(std::string_view path);

    static void NoteName(AssetKind kind, std::string_view name, std::string place);
    /// An asset that was written inside another, and so has no path.
    static void NoteUnlisted(Object& asset, std::string place);
};

} // namespace engine
