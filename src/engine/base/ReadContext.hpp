#pragma once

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
    virtual void UnknownField(const TypeInfo& /*type*/, std::string_view /*name*/) {}
    virtual void MissingField(const TypeInfo& /*type*/, std::string_view /*name*/) {}
    virtual void NoteName(AssetKind /*kind*/, std::string_view /*name*/) {}
    /// A count read below nothing becomes 0, with a line in the log.
    virtual void MendCount(const TypeInfo& type, std::string_view name, int& count);
    /// A number beyond what a float holds is the largest that it does, with a line in the log, so that a
    /// position of a kept copy never becomes infinite.
    virtual void MendNumber(double given, float kept);
    /// Whether a count or a number was mended, so that what was read differs from its text.
    bool Mended() const { return mended; }
    /// Finds what a reference points at, or throws JsonError. Only content holds references.
    virtual Object& Resolve(const Json& reference, const ObjectKind& kind);

private:
    std::vector<std::string> steps;
    bool mended = false;
};

} // namespace engine
