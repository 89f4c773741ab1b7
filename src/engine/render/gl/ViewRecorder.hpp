#pragma once

#include <optional>

#include "engine/render/DrawOrder.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/gl/Batch.hpp"
#include "engine/render/gl/Lighting.hpp"

namespace engine {

class Camera;
class Material;

/// What is looked at, and how large.
struct View {
    /// Without one, only overlay canvases show.
    const Camera* camera = nullptr;
    Vec2i pixels{0};
    /// The screen also shows its own canvases, and the fade.
    bool isScreen = false;
    /// The width of the world that the screen showed in the frame before. While it shrinks, the larger
    /// copies of pictures that the next frames will need are foreseen.
    float earlierWidth = 0;
    /// A frame for the window rather than a capture, which may show a picture from a copy of another size
    /// for a frame while the size that it wants is read.
    bool live = false;
};

/// Turns the sorted drawables into one view's batch, with their light, masks and materials.
class ViewRecorder {
public:
    ViewRecorder(const View& view, Atlas& atlas, Batch& batch);

    void Record(const std::vector<DrawItem>& items);
    /// Records the same items again, once the pictures that the atlas deferred have been read. What came
    /// before the first item that wanted one painted only what was there, and is kept as it was recorded.
    void RecordRest(const std::vector<DrawItem>& items);
    const Lighting& GetLighting() const { return lighting; }
    /// In world units; 1 without a camera.
    float WorldWidth() const { return worldView.Size().x; }

private:
    using Place = std::vector<DrawItem>::const_iterator;
    /// All that recording an item reads and changes here, as it was just before that item.
    struct Resumption {
        Place item;
        Batch::Mark batch;
        std::vector<SpriteMask*> stencilMasks;
        Drawable* stencilShape = nullptr;
        int stencilValue = 0;
    };

    /// Records from that item on, and the fade where it belongs when it is to be recorded too.
    void RecordFrom(const std::vector<DrawItem>& items, Place start, bool withFade);
    void RecordRange(const std::vector<DrawItem>& items, Place begin, Place end);
    void NoteBefore(Place item);
    bool Shows(const DrawItem& item) const;
    /// False only for what certainly paints and foresees nothing here, found without painting it.
    bool Reaches(const DrawItem& item) const;
    /// Whether it is drawn opaquely over every pixel of the view.
    bool HidesView(const DrawItem& item) const;
    /// Just after the frontmost item that hides the view; the first when none does.
    std::vector<DrawItem>::const_iterator FindCover(const std::vector<DrawItem>& items) const;
    /// With no clipping, fading or light.
    PaintSetting SettingIn(DrawSpace space) const;
    PaintSetting SettingFor(const DrawItem& item) const;
    void RecordItem(const DrawItem& item, bool readsLightMap);
    void RecordWithMaterial(Drawable& drawable, const Material& material, PaintSetting setting,
                            DrawSettings settings);
    void RecordOutline(Drawable& drawable, float thickness, const PaintSetting& setting);
    void RecordFade(const Material& material);
    /// Writes the item's masks if need be, and says how to test against them; none when it cannot show.
    std::optional<Stencil> PrepareStencil(const DrawItem& item);
    void WriteStencil(DrawSpace space);

    View view;
    Atlas& atlas;
    Batch& batch;
    Bounds worldView{Vec2(0), Vec2(1)};
    /// The world that is painted or foreseen, a little wider still, so that rounding never passes by what
    /// touches its edge.
    Bounds worldReach{Vec2(0), Vec2(1)};
    Vec2 slack{0};
    Lighting lighting;
    /// Below 1 while zooming in: how much denser than now the pictures in view are foreseen.
    float zoomingIn = 1;
    /// Where the items that are recorded begin, where the lit ones end and where the overlay begins.
    Place first;
    Place litEnd;
    Place overlay;
    /// Whether a screen hides the whole view, so that only what lies from it on is recorded.
    bool hidden = false;
    Resumption before;
    /// Just before the first item that wanted a picture still to be read; none before it did.
    std::optional<Resumption> resumption;
    /// Whether the fade wanted a picture still to be read before any item did.
    bool fadeWanted = false;
    // What the stencil buffer holds as stencilValue. Each new shape takes a new value, which saves clearing.
    std::vector<SpriteMask*> stencilMasks;
    Drawable* stencilShape = nullptr;
    int stencilValue = 0;
};

} // namespace engine
