#pragma once

#include "engine/base/Json.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Lays out a zone's ground and props from its file in content/scenery/, and knows its named places.
class Scenery : public Component {
public:
    /// The loaded zone's; empty between two zones.
    static Ref<Scenery> Current();
    /// Whatever stands in the world sorts by its row of cells on the layer "Furniture", as furniture does.
    static int SortingOrderAt(float y);

    /// Throws when the zone has no such anchor.
    Vec2 Anchor(std::string_view name) const;
    bool HasAnchor(std::string_view name) const;
    /// Those whose names begin like this, such as "free" or "apple".
    std::vector<Vec2> Anchors(std::string_view prefix) const;
    /// What the camera may show.
    engine::Bounds Limits() const;
    /// Whether a prop that stands before something whose foot is at the point, such as a parasol or a bush,
    /// is drawn over the middle of its area.
    bool Hides(Vec2 foot, const engine::Bounds& area) const;

    void Validate(engine::Problems& problems) const override;

private:
    int WakeOrder() const override { return -200; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    const engine::Json& Layout() const;

    std::string zone;

    DESCRIBED(Scenery);
};

/// Moves its node to a named place of the zone's scenery, before anything else on it wakes.
class SceneryAnchor : public Component {
private:
    int WakeOrder() const override { return -100; }
    void Awake() override;

    std::string anchor;
    Vec2 offset{0};

    DESCRIBED(SceneryAnchor);
};

} // namespace trovelle
