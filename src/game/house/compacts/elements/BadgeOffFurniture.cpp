#include "game/house/compacts/elements/BadgeOffFurniture.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {
namespace {

using Item = PlaceableDecorationItemController;

/// Longer than a piece takes to grow in and to land.
constexpr double settleSeconds = 1;
/// The badge's places are tried this far apart, in its own heights.
constexpr float stepShare = 0.25f;

bool Apart(const engine::Bounds& a, const engine::Bounds& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

std::optional<engine::Bounds> DrawnBy(const Node& node) {
    std::optional<engine::Bounds> drawn;
    for (const auto sprite :
         node.GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include)) {
        const engine::Bounds part = sprite->WorldBounds();
        drawn = drawn ? engine::Bounds{glm::min(drawn->min, part.min), glm::max(drawn->max, part.max)} : part;
    }
    return drawn;
}

/// The steps from the start that keep within the limits; the start itself always counts.
std::pair<int, int> StepsWithin(float start, float lowest, float highest, float step) {
    if (lowest > highest) {
        return {0, 0};
    }
    return {std::min(0, static_cast<int>(std::ceil((lowest - start) / step))),
            std::max(0, static_cast<int>(std::floor((highest - start) / step)))};
}

/// What the pieces resting in a room draw in front of its badges of one sorting, in the world: a drag places
/// every badge again in each frame, and this is found once a frame for all of them.
struct Covering {
    const EditableRoom* room = nullptr;
    /// The pieces in the room, and the room's tree stamp when they were found.
    std::vector<Ref<Item>> pieces;
    uint64_t piecesAt = 0;
    int64_t frame = -1;
    std::string layer;
    int order = 0;
    std::vector<engine::Bounds> covers;
};

/// One for each room and sorting of badges in it.
Global<std::vector<Covering>> coverings;

const std::vector<engine::Bounds>& CoversIn(const EditableRoom& room, const std::string& layer, int order) {
    auto found = std::ranges::find_if(*coverings, [&](const Covering& each) {
        return each.room == &room && each.layer == layer && each.order == order;
    });
    if (found == coverings->end()) {
        // The rooms of zones left long ago are forgotten.
        constexpr size_t mostKept = 64;
        if (coverings->size() >= mostKept) {
            coverings->clear();
        }
        found = coverings->insert(coverings->end(), Covering{.room = &room, .layer = layer, .order = order});
    }
    Covering& seen = *found;
    if (seen.piecesAt != room.GetNode().TreeStamp()) {
        seen.pieces = room.GetComponentsInChildren<Item>();
        seen.piecesAt = room.GetNode().TreeStamp();
        seen.frame = -1;
    }
    if (seen.frame == engine::Time::Frame()) {
        return seen.covers;
    }
    seen.frame = engine::Time::Frame();
    seen.covers.clear();
    // Each piece and sprite is looked up once: hundreds of them are gone through.
    for (const Ref<Item>& held : seen.pieces) {
        const Item* piece = held.Get();
        if (!piece || !piece->Placed()) {
            continue;
        }
        for (const auto& each : piece->Sprites()) {
            const engine::SpriteRenderer* sprite = each.Get();
            // The bounds that culling keeps, worked out again only for a piece that has moved.
            if (sprite && sprite->SortingOrder() >= order && sprite->SortingLayer() == layer &&
                sprite->IsActiveAndEnabled()) {
                const std::optional<engine::Bounds> kept = sprite->CullingBounds();
                seen.covers.push_back(kept ? *kept : sprite->WorldBounds());
            }
        }
    }
    return seen.covers;
}

} // namespace

DESCRIBE(BadgeOffFurniture, Component) {
    type.Field("ghost", &BadgeOffFurniture::ghost).Required();
    type.Field("badge", &BadgeOffFurniture::badge).Required();
}

void BadgeOffFurniture::Awake() {
    // Only the pieces of its own room can cover it.
    Item::onCellsChanged->Add(this, [this](Ref<Item> piece) {
        const auto room = GetComponentInParent<EditableRoom>();
        if (!piece || !piece->CurrentRoom() || !room || piece->CurrentRoom() == room) {
            placeUntil = engine::Time::Now() + settleSeconds;
        }
    });
    placeUntil = engine::Time::Now() + settleSeconds;
}

void BadgeOffFurniture::LateUpdate() {
    if (engine::Time::Now() <= placeUntil) {
        Place();
    }
}

void BadgeOffFurniture::Place() {
    const auto room = GetComponentInParent<EditableRoom>();
    if (!room || !Measure()) {
        return;
    }
    const Vec2 start(badge->Parent()->LocalToWorld(*home));
    const engine::Bounds drawn{start + drawnFromHome->min, start + drawnFromHome->max};
    const engine::Bounds area = ghost->WorldBounds();
    std::vector<engine::Bounds> covers =
        Covers(*room, {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)});
    if (covers == seenCovers) {
        return;
    }
    seenCovers = covers;
    const auto clearAt = [&](Vec2 shift) {
        const engine::Bounds moved{drawn.min + shift, drawn.max + shift};
        return std::ranges::all_of(covers, [&](const engine::Bounds& cover) { return Apart(moved, cover); });
    };
    const auto best = std::ranges::find_if(shifts, clearAt);
    badge->SetActive(best != shifts.end());
    if (best != shifts.end()) {
        badge->SetPosition(start + *best);
    }
}

bool BadgeOffFurniture::Measure() {
    if (drawnFromHome) {
        return true;
    }
    const std::optional<engine::Bounds> drawn = DrawnBy(*badge);
    if (!drawn) {
        return false;
    }
    home = badge->LocalPosition();
    const Vec2 start(badge->Position());
    drawnFromHome = engine::Bounds{drawn->min - start, drawn->max - start};
    // The badge stays on its ghost, wholly where the ghost is large enough; the nearest places come first.
    const engine::Bounds area = ghost->WorldBounds();
    const Vec2 size = drawn->Size();
    const float step = size.y * stepShare;
    const auto [left, right] = StepsWithin(drawn->min.x, area.min.x, area.max.x - size.x, step);
    const auto [down, up] = StepsWithin(drawn->min.y, area.min.y, area.max.y - size.y, step);
    for (int across = left; across <= right; ++across) {
        for (int along = down; along <= up; ++along) {
            shifts.push_back(Vec2(across, along) * step);
        }
    }
    std::ranges::stable_sort(shifts, {}, [](Vec2 shift) { return glm::length(shift); });
    return true;
}

std::vector<engine::Bounds> BadgeOffFurniture::Covers(const EditableRoom& room, const engine::Bounds& reach) {
    const auto sorting = badge->GetComponent<engine::SortingGroup>();
    std::vector<engine::Bounds> covers;
    for (const engine::Bounds& drawn : CoversIn(room, sorting->SortingLayer(), sorting->SortingOrder())) {
        if (!Apart(drawn, reach)) {
            covers.push_back(drawn);
        }
    }
    return covers;
}

} // namespace trovelle
