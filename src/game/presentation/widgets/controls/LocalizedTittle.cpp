/*
 * Waits one second after the start, then puts the first of the tittles into an Image or switches
 * that Image off.
 */
#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Shows the game's title picture a moment after it starts.
class LocalizedTittle : public Component {
    void Start() override { StartRoutine(ShowTitle()); }

    Task<> ShowTitle() {
        co_await engine::Seconds(1);
        // Entries after the first are not read. An empty list and an unset first entry both lead
        // to the disabled image.
        if (!tittles.empty() && tittles.front()) {
            picture->SetPicture(tittles.front());
        } else {
            picture->SetEnabled(false);
        }
    }

    Ref<engine::Image> picture;
    std::vector<Ref<engine::Picture>> tittles;

    DESCRIBED(LocalizedTittle);
};

DESCRIBE(LocalizedTittle, Component) {
    type.Field("picture", &LocalizedTittle::picture).Required();
    type.Field("tittles", &LocalizedTittle::tittles);
}

} // namespace trovelle
