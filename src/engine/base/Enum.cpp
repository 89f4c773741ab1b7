/*
 * Splits the text of an enum's member list into names and values once, at construction, and
 * answers every later lookup by scanning that list in the order of declaration.
 */
#include "engine/base/Enum.hpp"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

int Evaluate(const std::string& expression) {
    // Base 0 also reads hexadecimal, and stoi stops at the first character that does not fit:
    // "1<<3" reads 1, then shifts it by 3 to give 8.
    const int number = std::stoi(expression, nullptr, 0);
    const size_t shift = expression.find("<<");
    return shift == expression.npos ? number : number << std::stoi(expression.substr(shift + 2));
}

} // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : name(name) {
    std::istringstream entries{std::string(declaration)};
    int next = 0;
    for (std::string entry; std::getline(entries, entry, ',');) {
        std::erase(entry, ' ');
        if (entry.empty()) {
            continue;
        }
        const size_t equals = entry.find('=');
        // A member without a value follows the one before it: "Small,Large=10,Huge" gives 0, 10
        // and 11.
        const int value = equals == entry.npos ? next : Evaluate(entry.substr(equals + 1));
        members.push_back({entry.substr(0, equals), value});
        // Added in 64 bits, since a member may hold the largest int.
        next = static_cast<int>(value + 1LL);
    }
}

std::string EnumInfo::NameOf(int value) const {
    for (const Member& member : members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::to_string(value);
}

bool EnumInfo::Holds(int value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

std::optional<int> EnumInfo::ValueOf(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) {
            return member.value;
        }
    }
    return std::nullopt;
}

} // namespace engine
