#pragma once

#include <vector>

#include "engine/render/Picture.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Painter;

/// An unseen shape for the drawables that have a MaskInteraction. It reaches those in its own sorting group
/// or canvas, or all of the world's when it is in none.
class SpriteMask : public Component {
public:
    Ref<Picture> GetPicture() const { return picture; }
    void SetPicture(Ref<Picture> value) { picture = value; }
    /// A polygon, in local units, to use instead of the picture.
    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
    /// The least alpha of the picture that counts as inside.
    float AlphaCutoff() const { return alphaCutoff; }

    void DrawShape(Painter& painter) const;

private:
    Ref<Picture> picture;
    std::vector<Vec2> points;
    float alphaCutoff = 0.5f;

    DESCRIBED(SpriteMask);
};

} // namespace engine
