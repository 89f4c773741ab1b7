#pragma once

#include "game/Common.hpp"

#include <functional>

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace trovelle {

class NeighborInteractionController;

/// Keeps a bubble of the world that the player must see or tap, such as the one over a piece that is ready to
/// be unlocked, a neighbour's or the gift's, where the player can: out from under the HUD and within the
/// screen. It judges where it is by its collider when it has one, else by what it draws at the scale it was
/// made with, since what it draws bobs. It moves the shortest way out, and only when that way changes; where
/// it can, that way also keeps it off what it belongs to, such as a neighbour's face. One that keeps off
/// bubbles, such as the one over a piece, also steps out from under the other bubbles in sight, which ask for
/// the player's tap first. Where it can, a bubble that moves also keeps off what the other bubbles in sight
/// belong to, so that one neighbour's "!" is not read on another's face or on the gift's ribbon. One over
/// something large, such as a terrace, may come in from beyond the edges while enough of that shows. Each of
/// these rules is in a file of its own beside this one (`HudLayout`, BubbleFigures, BubbleReach,
/// BubbleWayOut); this one's own decides when the place is worked out again.
class BubbleInView : public Component {
public:
    /// Where the bubbles that are on stand on the screen now, in pixels from the lower left, for what the
    /// interface puts over the world for a while, such as a banner, to keep off.
    static std::vector<engine::Bounds> AllOnScreen();
    /// Where those whom the bubbles keep off stand on the screen now, in pixels: everyone about, the
    /// visitors, the avatar and what the bubbles on belong to, such as the gift's box.
    static std::vector<engine::Bounds> FiguresOnScreen();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Hides it while a soft light of the interface reaches it, such as the one behind the one who speaks,
    /// since half of it under the light's fading rim reads as cut in half.
    void HideUnderLight(const engine::Camera& camera);
    /// Works its place out afresh; true when it keeps off the figures about.
    bool Place(const engine::Camera& camera, const engine::Bounds& atHome, uint64_t hudVersion,
               std::vector<engine::Bounds> others);
    /// Where it would stand unmoved, in the world; none while it has nothing to judge by.
    std::optional<engine::Bounds> AtHome();
    /// Where it stands now, in pixels; none while it has nothing to judge by.
    std::optional<engine::Bounds> OnScreen(const engine::Camera& camera);
    /// The other bubbles in sight that it keeps off: all that ask for a tap first if it keeps off bubbles,
    /// else those of the kind that came on before it.
    std::vector<engine::Bounds> OtherBubbles(const engine::Camera& camera);
    /// Where the figures that it keeps off lie on the screen: everyone about, the visitors, the avatar and
    /// what the other bubbles on belong to, such as the gift's box; a locked piece's ghost only for another
    /// badge, since a neighbour's bubble that stepped off it would no longer point at her.
    std::vector<engine::Bounds> OtherOwners(const engine::Camera& camera) const;
    /// Of those, the ones that a sign over them is read as belonging to: everyone about, the visitors, the
    /// avatar and the gift's box, but not a piece under its own sign.
    std::vector<engine::Bounds> OtherFigures(const engine::Camera& camera) const;
    /// Changes whenever any of those figures moves on the screen.
    static uint64_t FiguresVersion(const engine::Camera& camera);
    /// What it and the nodes below it draw, in its own space; none while it is scaled to nothing.
    std::optional<engine::Bounds> Outline();
    bool OwnerShows(const engine::Bounds& box, const engine::Bounds& screen,
                    const std::optional<engine::Bounds>& owned) const;
    /// Where on the screen it may go: no farther from the part of its owner that the screen shows than to
    /// touch it, unless it stands farther unmoved; none while too little of its owner shows to tell what it
    /// is.
    std::optional<engine::Bounds> Reach(const engine::Bounds& box, const engine::Bounds& screen,
                                        const std::optional<engine::Bounds>& owned) const;
    /// Where what it belongs to lies on the screen; none without an owner.
    std::optional<engine::Bounds> OwnerOnScreen(const engine::Camera& camera) const;
    /// Where on the screen one whose tail points at its owner may stand, so that it still does; none for the
    /// others, or without an owner.
    std::optional<engine::Bounds> Aim(const engine::Bounds& box, const std::optional<engine::Bounds>& owned,
                                      float unitsPerPixel) const;
    /// Whom a bubble that steps minds, besides the HUD.
    struct Minding {
        /// It also steps off those it stands over unmoved.
        bool offFigures = true;
        /// Where it cannot keep off everyone, it keeps off the others before its owner.
        bool othersBeforeOwn = false;
    };
    /// Where it may go: out from under the HUD, and off the figures about where it can.
    static Vec2 WayOut(const engine::Bounds& box, const std::vector<engine::Bounds>& hud,
                       const engine::Bounds& screen, const std::optional<engine::Bounds>& owned,
                       Minding minding, const std::function<std::vector<engine::Bounds>()>& figuresAbout);
    /// Where the things to be found or picked up that can be tapped now lie on the screen, in pixels; kept
    /// until the next call.
    static const std::vector<engine::Bounds>& PickupsOnScreen(const engine::Camera& camera);
    void MoveBy(Vec2 worldShift);

    bool keepsOffBubbles = false;
    /// So far it keeps from the HUD's buttons and counters, in pixels, beyond the rim about it: a lock's
    /// badge just beside the camera's button would read as a part of it.
    float hudMarginPixels = 0;
    /// Also comes in from beyond the screen's edges while a bubble's breadth of what it belongs to shows
    /// there.
    bool whileOwnerShows = false;
    /// Keeps out of the bands of the HUD's side columns, not only off their buttons: one that stands alone
    /// over something large, such as the broom over a terrace, between two of a column's round buttons
    /// reads as one more of them.
    bool keepsOffColumns = false;
    /// It is drawn in the world with what it belongs to, as a lock's badge is with its ghost, so that whoever
    /// stands before it is drawn over it: it keeps off them only where it has to move anyway.
    bool sortsWithOwner = false;
    /// Its tail points down at what it belongs to, as a neighbour's "!" does at her: it steps only so far
    /// that the tail still points at her, never onto anyone else, and where no such place is clear it goes
    /// out of the view until one is, rather than point at nobody.
    bool pointsAtOwner = false;
    Ref<engine::Collider> area;
    /// What it belongs to: the nearest collider above it.
    Ref<engine::Collider> owner;
    /// The neighbour it belongs to, if it does, who may walk into the view with it.
    Ref<NeighborInteractionController> walker;
    Vec3 home{0};
    Vec3 homeScale{1};
    /// How far it stands from its place now, in units of the world.
    Vec2 shift{0};
    /// The scale of what it belongs to when it was last moved.
    Vec3 shiftScale{1};
    std::optional<engine::Bounds> outline;
    /// The tree stamp of the node when its outline was found.
    uint64_t outlinedAt = 0;

    /// The way out last worked out, and all that it was worked out from.
    struct Judged {
        engine::Bounds box;
        engine::Bounds reach;
        std::optional<engine::Bounds> under;
        uint64_t hudVersion = 0;
        std::vector<engine::Bounds> others;
        std::vector<engine::Bounds> figures;
        Vec2 way{0};
    };
    std::optional<Judged> judged;

    /// All that its place follows from but the figures about, in the world and the view, as they stood when
    /// it was last worked out: while none of it moves, as in most frames, the place stands.
    struct Inputs {
        engine::Bounds atHome;
        std::optional<engine::Bounds> owned;
        engine::Bounds view;
        Vec2i pixels{0};
        Vec2i screen{0};
        uint64_t hudVersion = 0;
        std::vector<engine::Bounds> others;

        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> placedFrom;

    /// Where it stood on the screen when it was last asked, and what that followed from: each bubble that
    /// keeps off the others asks in every frame that the view moves.
    struct Seen {
        int64_t frame = -1;
        Vec2 shift{0};
        engine::Bounds view;
        std::optional<engine::Bounds> box;
    };
    Seen seen;
    /// Whether that place also kept off the figures about, so that it must be worked out again when they
    /// move.
    bool placedOffFigures = false;
    /// The figures' version when the place was last worked out.
    uint64_t placedAmong = 0;
    /// Whether it is hidden under a soft light of the interface.
    bool underLight = false;

    DESCRIBED(BubbleInView);
};

} // namespace trovelle
