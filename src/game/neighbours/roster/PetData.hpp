#pragma once

#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// A neighbour's pet, as conversations and tasks show it.
class PetData : public DataAsset {
public:
    const std::string& ID() const { return id; }
    std::string PetName() const;
    Ref<engine::Picture> PetIcon() const { return petIcon; }
    engine::Color Color() const { return color; }

private:
    std::string id;
    std::string petName;
    Ref<engine::Picture> petIcon;
    engine::Color color{1, 1, 1, 1};

    DESCRIBED(PetData);
};

} // namespace trovelle
