/*
 * Keeps the path of steps down to the value being read and puts it into errors and log lines.
 * ReadAt adds a step, runs the type's reader, which may call ReadAt again, and takes the step off.
 * The first JsonError to surface gets its place through Fail, while the mending methods log, set a
 * flag and let the reading go on.
 */
#include "engine/base/ReadContext.hpp"

#include <fmt/format.h>

#include "engine/base/Json.hpp"
#include "engine/base/Log.hpp"

namespace engine {
namespace {

/// An error that already names its place, and so passes the outer steps unchanged.
class PlacedError : public JsonError {
public:
    using JsonError::JsonError;
};

} // namespace

void ReadContext::ReadAt(std::string_view step, const ValueType& type, void* value, const Json& json) {
    steps.emplace_back(step);
    try {
        type.read(value, json, *this);
    } catch (const PlacedError&) {
        // Fail has already put the full place in front, so treating this as a plain JsonError
        // would add a second, shorter one.
        throw;
    } catch (const JsonError& error) {
        Fail(error.what());
    }
    // Reached after a successful read, or when an overriding Fail returns instead of throwing.
    steps.pop_back();
}

std::string ReadContext::Place() const {
    return fmt::format("{}", fmt::join(steps, "."));
}

void ReadContext::Fail(std::string_view message) {
    throw PlacedError(fmt::format("{}: {}", Place(), message));
}

void ReadContext::MendCount(const TypeInfo& type, std::string_view name, int& count) {
    const std::string place = Place();
    Log::Warning("{}.{}{}{} is a count, which cannot be {}; 0 is kept", type.Name(), name,
                 place.empty() ? "" : " at ", place, count);
    count = 0;
    mended = true;
}

void ReadContext::UnknownField(const TypeInfo& /*type*/, std::string_view name) {
    if (!unknown) {
        // At the top there is no place, so the name stands alone without a leading dot.
        unknown = Place().empty() ? std::string(name) : fmt::format("{}.{}", Place(), name);
    }
}

void ReadContext::MendRepeats(const TypeInfo& type, std::string_view name, size_t dropped) {
    const std::string place = Place();
    Log::Warning("{}.{}{}{} holds {} repeats, where each is kept once", type.Name(), name,
                 place.empty() ? "" : " at ", place, dropped);
    mended = true;
}

void ReadContext::MendNumber(double given, float kept) {
    Log::Warning("The number {} at {} is beyond what a float holds; {} is kept", given, Place(), kept);
    mended = true;
}

Object& ReadContext::Resolve(const Json& /*reference*/, const ObjectKind& /*kind*/) {
    // Thrown without a place, which ReadAt adds when it catches this.
    throw JsonError("a saved record cannot refer to an object");
}

} // namespace engine
