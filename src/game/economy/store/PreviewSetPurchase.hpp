#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

/// The large picture of a house set's inside, for a look before buying it.
class PreviewSetPurchase : public Component {
public:
    void Show(Ref<engine::Picture> picture);

private:
    Ref<engine::Image> imageIcon;

    DESCRIBED(PreviewSetPurchase);
};

} // namespace trovelle
