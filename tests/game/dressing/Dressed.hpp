/*
 * Shared helpers fetch dresses by data name, build dolls from their assets and read a doll's
 * layers, so that tests can compare names instead of pictures.
 */
#pragma once

#include "engine/render/SpriteRenderer.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "support/Frames.hpp"

namespace trovelle {

inline Ref<DressData> Dress(std::string_view name) {
    return DressDatabase::GetDressDataByDataName(name);
}

inline Ref<DressCharacter> MakeDoll(std::string_view path = "dressing/AvatarDoll") {
    return engine::Instantiate(engine::Assets::Require<DressCharacter>(path));
}

inline Ref<engine::SpriteRenderer> Layer(Ref<DressCharacter> doll, std::string_view name) {
    // Several parts can share a name; the first one found is read, and at(0) throws when there is
    // none.
    return DressZoneTarget::FindParts(doll->GetNode(), name).at(0)->GetComponent<engine::SpriteRenderer>();
}

/// The wearable whose picture a layer of the front view shows; empty when it shows none.
inline std::string Shown(Ref<DressCharacter> doll, std::string_view layer) {
    const auto renderer = Layer(doll, layer);
    if (!renderer->GetPicture() || !renderer->IsActiveAndEnabled()) {
        return "";
    }
    // The wearable is the folder that holds the picture: "a/StrawHat/b" gives "StrawHat".
    return std::filesystem::path(renderer->GetPicture()->Path()).parent_path().filename();
}

} // namespace trovelle
