#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace trovelle {

/// The name and id that a tool is about to give to a new asset.
class AssetCreationArgs {
public:
    AssetCreationArgs() = default;
    AssetCreationArgs(std::string name, int id) : name(std::move(name)), id(id) {}

    const std::string& Name() const { return name; }
    int ID() const { return id; }
    void SetID(int value) { id = std::max(value, 1); }

    /// Makes the name one that is not in use: "Chair" becomes "Chair (3)" beside "Chair (2)".
    void ValidateName(const std::vector<std::string>& namesInUse);

private:
    std::string name;
    int id = 0;
};

} // namespace trovelle
