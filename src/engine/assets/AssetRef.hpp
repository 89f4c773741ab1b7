#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Codec.hpp"

namespace engine {

/// Names an asset without loading it. A Ref field would load its asset along with its holder.
template <class T>
struct AssetRef {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    Ref<T> Load() const { return path.empty() ? Ref<T>() : Assets::Load<T>(path); }
    Task<Ref<T>> LoadAsync() const { return Assets::LoadAsync<T>(path); }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& reference, const Json& json, ReadContext& context) {
        Codec<std::string>::Read(reference.path, json, context);
        if (reference) {
            context.NoteName(AssetKind::Asset, reference.path);
        }
    }
    static Json Write(const AssetRef<T>& reference) { return reference.path; }
};

} // namespace engine
