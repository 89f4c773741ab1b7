/*
 * Gives the loading template a named function for each kind of asset, which passes its own name
 * for the log.
 */
#include "game/core/loading/ZeltAddressables.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle::ZeltAddressables {

using engine::Picture;

Task<Ref<Node>> LoadAddressableGameObject(std::string location) {
    // The text is moved into the template's coroutine, which holds it while it waits.
    return LoadAddressableType<Node>(std::move(location), "LoadAddressableGameObject");
}

Task<Ref<Picture>> LoadAddressableSprite(std::string location) {
    return LoadAddressableType<Picture>(std::move(location), "LoadAddressableSprite");
}

Task<Ref<Picture>> LoadAddressableSpriteObject(std::string atlasLocation, std::string spriteName) {
    // An atlas "ui" and a sprite "star" load "ui/star".
    return LoadAddressableType<Picture>(atlasLocation + "/" + spriteName, "LoadAddressableSpriteObject");
}

Task<Ref<Picture>> LoadAssetReferenceSprite(engine::AssetRef<Picture> reference) {
    // The reference loads itself, without the template and its log lines.
    return reference.LoadAsync();
}

Task<Ref<engine::AudioClip>> LoadAddressableAudioClip(std::string location) {
    return LoadAddressableType<engine::AudioClip>(std::move(location), "LoadAddressableAudioClip");
}

} // namespace trovelle::ZeltAddressables
