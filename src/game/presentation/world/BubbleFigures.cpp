#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/presentation/world/BubbleInView.hpp"
#include "game/presentation/world/BubbleRules.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

// Whom the bubbles keep off: everyone about, the visitors, the avatar and what the bubbles on belong to.

namespace trovelle {
namespace {

/// Where a figure that a bubble keeps off lies on the screen.
struct FigureArea {
    const engine::Collider* figure = nullptr;
    engine::Bounds area;
    /// A piece that shows its own sign drawn with it, such as a locked piece's ghost under its badge: a
    /// neighbour's "!" over it is not read as the piece's, which has its badge, and a neighbour's bubble that
    /// stepped off it would float away from her. Only the other signs keep off it.
    bool showsSign = false;
    /// A piece of the world under a sign of its own, such as a ready piece's sparkle, a terrace's broom or a
    /// lock's badge: a neighbour's "!" over a part of it still reads as hers whose head its tail points at.
    bool piece = false;
};

/// The figures of one frame, worked out once for all the bubbles in sight.
struct Figures {
    int64_t frame = -1;
    std::vector<FigureArea> areas;
    /// Another whenever the areas change, so that a bubble can tell without comparing them.
    uint64_t version = 0;
};

Global<Figures> figuresSeen;

/// What a visitor at the door covers about where it stands, as a neighbour's collider does: its body, without
/// the offer over its head.
constexpr engine::Bounds visitorBody{{-0.375f, -0.25f}, {0.375f, 0.95f}};

// Whom the bubbles keep off, worked out once a frame for all the bubbles in sight: what the bubbles on belong
// to, such as the gift's box, everyone about with a bubble or without, the visitors at the door, and the
// player's avatar, beside which a "!" would read as the avatar's. One who walks into the view counts where
// she goes, so that the bubbles she passes stand still, as the others already count her there.
void SeeFigures(const engine::Camera& camera, std::vector<const engine::Collider*> owners,
                const std::vector<const engine::Collider*>& signedOwners,
                const std::vector<const engine::Collider*>& pieces) {
    figuresSeen->frame = engine::Time::Frame();
    std::vector<FigureArea> before = std::move(figuresSeen->areas);
    figuresSeen->areas.clear();
    const auto onScreen = [&](const engine::Bounds& world) {
        return Spanning(camera.WorldToScreen(world.min), camera.WorldToScreen(world.max));
    };
    const auto addBody = [&](const Node& body) {
        const auto figure = body.GetComponent<engine::Collider>();
        if (body.ActiveInHierarchy() && figure && std::ranges::count(owners, figure.Get()) == 0) {
            owners.push_back(figure.Get());
        }
    };
    std::vector<std::pair<const engine::Collider*, Vec2>> walking;
    if (const auto roster = MirelGameManager::NeighborsManager()) {
        for (const auto& neighbor : roster->Neighbors()) {
            if (neighbor && neighbor->IsAbout()) {
                addBody(neighbor->GetNode());
            }
            const auto figure = neighbor ? neighbor->GetComponent<engine::Collider>() : nullptr;
            if (figure && neighbor->IsSteppingAside()) {
                walking.emplace_back(figure.Get(), neighbor->StandsAt() - StandingRoom::FeetOf(*neighbor));
            }
        }
    }
    const auto characters = MirelGameManager::UserCharactersManager();
    if (const auto avatar = characters ? characters->PlayerAvatar() : nullptr) {
        addBody(avatar->GetNode());
    }
    for (const engine::Collider* owner : owners) {
        const bool signs = std::ranges::count(signedOwners, owner) > 0;
        const bool piece = std::ranges::count(pieces, owner) > 0;
        engine::Bounds world = owner->WorldBounds();
        if (const auto walker =
                std::ranges::find(walking, owner, &std::pair<const engine::Collider*, Vec2>::first);
            walker != walking.end()) {
            world = {world.min + walker->second, world.max + walker->second};
        }
        figuresSeen->areas.push_back({owner, onScreen(world), signs, piece});
    }
    for (const auto& visitor : BaseMovableCharacter::AllOn()) {
        if (visitor && visitor->GetNode().ActiveInHierarchy()) {
            const Vec2 at(visitor->GetNode().Position());
            figuresSeen->areas.push_back({nullptr, onScreen({at + visitorBody.min, at + visitorBody.max})});
        }
    }
    const auto same = [](const FigureArea& one, const FigureArea& other) {
        return one.figure == other.figure && one.area == other.area && one.showsSign == other.showsSign &&
               one.piece == other.piece;
    };
    if (!std::ranges::equal(before, figuresSeen->areas, same)) {
        ++figuresSeen->version;
    }
}

} // namespace

std::vector<engine::Bounds> BubbleInView::FiguresOnScreen() {
    std::vector<engine::Bounds> areas;
    if (const auto camera = engine::Camera::Main()) {
        FiguresVersion(*camera);
        for (const FigureArea& figure : figuresSeen->areas) {
            areas.push_back(figure.area);
        }
    }
    return areas;
}

uint64_t BubbleInView::FiguresVersion(const engine::Camera& camera) {
    if (figuresSeen->frame != engine::Time::Frame()) {
        std::vector<const engine::Collider*> owners;
        std::vector<const engine::Collider*> signedOwners;
        std::vector<const engine::Collider*> pieces;
        for (const Ref<BubbleInView>& other : *bubblesOn) {
            if (other && other->owner && std::ranges::count(owners, other->owner.Get()) == 0) {
                owners.push_back(other->owner.Get());
            }
            if (other && other->owner && other->sortsWithOwner) {
                signedOwners.push_back(other->owner.Get());
            }
            // A piece's own signs take their own taps, or are drawn with it.
            if (other && other->owner && (other->area || other->sortsWithOwner)) {
                pieces.push_back(other->owner.Get());
            }
        }
        SeeFigures(camera, owners, signedOwners, pieces);
    }
    return figuresSeen->version;
}

std::vector<engine::Bounds> BubbleInView::OtherOwners(const engine::Camera& camera) const {
    FiguresVersion(camera);
    std::vector<engine::Bounds> areas;
    for (const auto& [figure, area, signs, piece] : figuresSeen->areas) {
        if ((!figure || figure != owner.Get()) && (!signs || sortsWithOwner)) {
            areas.push_back(area);
        }
    }
    return areas;
}

std::vector<engine::Bounds> BubbleInView::OtherFigures(const engine::Camera& camera) const {
    FiguresVersion(camera);
    std::vector<engine::Bounds> areas;
    for (const auto& [figure, area, signs, piece] : figuresSeen->areas) {
        if ((!figure || figure != owner.Get()) && !piece) {
            areas.push_back(area);
        }
    }
    return areas;
}

} // namespace trovelle
