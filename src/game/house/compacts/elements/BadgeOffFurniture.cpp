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

} // namespace

DESCRIBE(BadgeOffFurniture, Component) {
    type.Field("ghost", &BadgeOffFurniture::ghost).Required();
    type.Field("badge", &BadgeOffFurniture::badge).Required();
}

void BadgeOffFurniture::Awake() {
    Item::onCellsChanged->Add(this, [this] { placeUntil = engine::Time::Now() + settleSeconds; });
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
    // Searched for again only when the room's tree changes: a drag places the badges again in each frame.
    if (piecesAt != room.GetNode().TreeStamp()) {
        pieces = room.GetComponentsInChildren<Item>();
        piecesAt = room.GetNode().TreeStamp();
    }
    const auto sorting = badge->GetComponent<engine::SortingGroup>();
    const std::string& layer = sorting->SortingLayer();
    const int order = sorting->SortingOrder();
    std::vector<engine::Bounds> covers;
    for (const Ref<Item>& piece : pieces) {
        if (!piece || !piece->Placed()) {
            continue;
        }
        for (const auto& sprite : piece->Sprites()) {
            const bool before = sprite->SortingOrder() >= order && sprite->SortingLayer() == layer;
            // The bounds that culling keeps, worked out again only for a piece that has moved.
            if (before && sprite->IsActiveAndEnabled()) {
                const std::optional<engine::Bounds> kept = sprite->CullingBounds();
                const engine::Bounds drawn = kept ? *kept : sprite->WorldBounds();
                if (!Apart(drawn, reach)) {
                    covers.push_back(drawn);
                }
            }
        }
    }
    return covers;
}

} // namespace trovelle
