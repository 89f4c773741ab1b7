#pragma once

#include <array>
#include <string>
#include <string_view>

namespace trovelle {

/// A version of four numbers: major, minor, build and revision.
class ZeltVersion {
public:
    ZeltVersion(int major, int minor, int build, int revision) : codeVersion{major, minor, build, revision} {}
    /// Takes the first four runs of digits; missing ones are 0.
    explicit ZeltVersion(std::string_view text);

    int Major() const { return codeVersion[0]; }
    int Minor() const { return codeVersion[1]; }
    int Build() const { return codeVersion[2]; }
    int Revision() const { return codeVersion[3]; }
    const std::array<int, 4>& GetArray() const { return codeVersion; }
    std::string ToString() const;

    /// The next revision.
    ZeltVersion& operator++();
    auto operator<=>(const ZeltVersion&) const = default;

private:
    std::array<int, 4> codeVersion{};
};

} // namespace trovelle
