#pragma once

#include <unordered_map>

#include "engine/base/Codec.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

/// Which copy belongs to which original while a tree of nodes is cloned.
class CloneMap {
public:
    void Add(const Object& original, const Object& copy) { copies[Handle(&original).Key()] = Handle(&copy); }

    /// What lies outside the cloned tree stays as it is.
    Handle Remap(Handle original) const {
        const auto found = copies.find(original.Key());
        return found == copies.end() ? original : found->second;
    }

private:
    std::unordered_map<uint64_t, Handle> copies;
};

/// In content a reference is "@Node" within the template, the path of an asset, or a data asset written in
/// place.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, ReadContext& context) {
        ref = Ref<T>::FromHandle(json.IsNull() ? Handle() : Handle(&context.Resolve(json, kindOf<T>)));
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        to = Ref<T>::FromHandle(clones.Remap(from));
    }
};

} // namespace engine
