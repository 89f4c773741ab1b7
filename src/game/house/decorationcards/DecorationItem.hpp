#pragma once

#include "game/house/decorationcards/DecorationCard.hpp"

namespace trovelle {

/// A card for something that the player owns. It counts those that are not in use anywhere.
class DecorationItem : public DecorationCard {
public:
    /// Negative if more are in use than the player owns.
    static int LeftToPlace(const DecorationItemData& item);

private:
    int Left() const override;

    DESCRIBED(DecorationItem);
};

} // namespace trovelle
