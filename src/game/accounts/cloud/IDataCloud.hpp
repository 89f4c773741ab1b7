#pragma once

#include <span>
#include <string>

namespace trovelle {

/// One part of the cloud save.
class IDataCloud {
public:
    virtual ~IDataCloud() = default;

    /// What the payload calls it.
    virtual std::string Key() const = 0;
    virtual std::string Serialize() const = 0;
    /// What the text lacks keeps its value. Throws `JsonError`.
    virtual void Deserialize(const std::string& json) = 0;
};

/// The payload that providers store: {"keyValueList": [{"Key": ..., "Value": ...}]}, with an entry for each
/// part.
namespace CloudDictionary {

std::string ToJson(std::span<IDataCloud* const> parts);
/// A part without an entry stays as it is. Throws `JsonError`.
void FromJson(const std::string& payload, std::span<IDataCloud* const> parts);

} // namespace CloudDictionary
} // namespace trovelle
