#pragma once

#include "engine/assets/AssetRef.hpp"
#include "game/Common.hpp"

namespace engine {
class AudioClip;
class Picture;
} // namespace engine

/// Loads content by a key that may be wrong, such as one from a save. Each loader answers in the next frame,
/// with nothing for an unknown key. A label is a folder, and so is an atlas.
namespace trovelle::ZeltAddressables {

/// Logs the request, and an unknown key, under the loader's name.
template <class T>
Task<Ref<T>> LoadAddressableType(std::string location, std::string loader = "LoadAddressableType") {
    Log::Info("{}, location: {}", loader, location);
    const Ref<T> asset = co_await engine::Assets::LoadAsync<T>(location);
    if (!asset) {
        Log::Error("{}, invalid key: {}", loader, location);
    }
    co_return asset;
}

/// The template itself, not a copy.
Task<Ref<Node>> LoadAddressableGameObject(std::string location);
Task<Ref<engine::Picture>> LoadAddressableSprite(std::string location);
Task<Ref<engine::Picture>> LoadAddressableSpriteObject(std::string atlasLocation, std::string spriteName);
Task<Ref<engine::Picture>> LoadAssetReferenceSprite(engine::AssetRef<engine::Picture> reference);
Task<Ref<engine::AudioClip>> LoadAddressableAudioClip(std::string location);

template <class T>
std::vector<Ref<T>> LoadAddressablesByLabel(std::string_view label) {
    auto assets = engine::Assets::LoadAll<T>(label);
    if (assets.empty()) {
        Log::Error("Error loading Addressable with label: {}", label);
    }
    return assets;
}

template <class T>
Task<std::vector<Ref<T>>> LoadAddressablesByLabelAsync(std::string label) {
    co_await engine::NextFrame();
    co_return LoadAddressablesByLabel<T>(label);
}

} // namespace trovelle::ZeltAddressables
