#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeInfo.hpp"

namespace engine {

class Object;
struct ObjectKind;

/// Where in a document a value is being read, and what to do when it is wrong.
/// This base reads saved records: it ignores unknown members and throws JsonError at the first bad value.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Reads a value one step deeper in the document. A JsonError that it throws goes to Fail.
    void ReadAt(std::string_view step, const ValueType& type, void* value, const Json& json);
    /// The steps taken so far, such as "rooms.2.id".
    std::string Place() const;

    virtual bool IsContent() const { return false; }
    virtual void Fail(std::string_view message);
    /// A saved record's member that no field takes is noted, so that its reader may save the record again
    /// without it: kept, it would be read at every start for nothing.
    virtual void UnknownField(const TypeInfo& type, std::string_view name);
    virtual void MissingField(const TypeInfo& /*type*/, std::string_view /*name*/) {}
    virtual void NoteName(AssetKind /*kind*/, std::string_view /*name*/) {}
    /// A count read below nothing becomes 0, with a line in the log.
    virtual void MendCount(const TypeInfo& type, std::string_view name, int& count);
    /// A number beyond what a float holds is the largest that it does, with a line in the log, so that a
    /// position of a kept copy never becomes infinite.
    virtual void MendNumber(double given, float kept);
    /// A list that holds a value twice, where the game writes each once, keeps the first of each, with a line
    /// in the log.
    virtual void MendRepeats(const TypeInfo& type, std::string_view name, size_t dropped);
    /// Whether a count, a number or a list was mended, so that what was read differs from its text.
    bool Mended() const { return mended; }
    /// The place of the first member that no field took, if one did not.
    const std::optional<std::string>& Unknown() const { return unknown; }
    /// Finds what a reference points at, or throws JsonError. Only content holds references.
    virtual Object& Resolve(const Json& reference, const ObjectKind& kind);

private:
    std::vector<std::string> steps;
    bool mended = false;
    std::optional<std::string> unknown;
};

} // namespace engine
