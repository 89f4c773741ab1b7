/*
 * Collects the topmost nodes affected by a change and lays out their trees when the frame hook
 * calls Flush. MarkDirty climbs to such a root and queues it; Rebuild then walks down from it,
 * fitting nodes to their content and letting groups arrange their children. Measure supplies the
 * lengths for fitting.
 */
#include "engine/ui/layout/Layout.hpp"

#include "engine/base/Global.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/ContentFit.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine {
namespace {

struct Pending {
    std::vector<Ref<Node>> roots;
    /// Sizes that change within this tree are the rebuild's own doing.
    Ref<Node> rebuilding;
};

Global<Pending> pending;

// After the canvases have taken their size.
const FrameHook hook(Phase::Layout, Layout::Flush, 200);

template <class T>
T* EnabledOn(const Node& node) {
    T* component = node.GetComponent<T>().Get();
    return component && component->Enabled() ? component : nullptr;
}

// Such a node gets its length from its parent's group, so it neither fits itself nor serves as the
// root of a rebuild.
bool IsArrangedByParent(const Node& node) {
    return node.Parent() && EnabledOn<LayoutGroup>(*node.Parent()) && !LayoutElement::Ignores(node);
}

// The longest of all measurable contents on the node, or 0 without any.
float ContentLength(const Node& node, int axis) {
    float length = 0;
    for (const auto& content : node.GetComponents<Measurable>()) {
        length = std::max(length, content->PreferredLength(axis));
    }
    return length;
}

void Apply(Node& node, int axis) {
    const ContentFit* fit = EnabledOn<ContentFit>(node);
    if (fit && fit->Fits(axis) && !IsArrangedByParent(node)) {
        Rect::Of(node).DriveLength(axis, Layout::Measure(node, axis));
    }
    // Parents go before children, so that a nested group divides the room that its parent has just
    // given it.
    if (LayoutGroup* group = EnabledOn<LayoutGroup>(node)) {
        group->Arrange(axis);
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) {
            Apply(*child, axis);
        }
    }
}

} // namespace

void Layout::Rebuild(Node& node) {
    const Ref<Node> outer = std::exchange(pending->rebuilding, node);
    // Widths are settled in the whole tree before any height, since a height may depend on its
    // width, as in a grid that fits its columns to the room.
    Apply(node, 0);
    Apply(node, 1);
    // Restored rather than cleared, so that a rebuild started within another leaves the outer
    // one's mark in place.
    pending->rebuilding = outer;
}

void Layout::Flush() {
    // A rebuilt root may have changed size, which its own surroundings answer in the next round.
    constexpr int roundLimit = 4;
    for (int round = 0; round < roundLimit && !pending->roots.empty(); ++round) {
        // The list is emptied first, so roots marked during these rebuilds wait for the next
        // round. Whatever is left after the last round stays queued for the next Flush.
        for (const auto& root : std::exchange(pending->roots, {})) {
            if (root && root->ActiveInHierarchy()) {
                Rebuild(*root);
            }
        }
    }
}

void Layout::MarkDirty(Node& node) {
    Node* root = &node;
    while (IsArrangedByParent(*root)) {
        root = root->Parent().Get();
    }
    if (!root->ActiveInHierarchy() || !(EnabledOn<LayoutGroup>(*root) || EnabledOn<ContentFit>(*root))) {
        return;
    }
    const bool covered = pending->rebuilding && root->IsWithin(*pending->rebuilding);
    // A root is queued once, however many changes lead to it.
    if (!covered && std::ranges::find(pending->roots, Ref(root)) == pending->roots.end()) {
        pending->roots.emplace_back(root);
    }
}

float Layout::Measure(Node& node, int axis) {
    const LayoutElement* element = EnabledOn<LayoutElement>(node);
    // An explicit wish, zero included, comes before fitting and the rectangle's own size.
    if (element && element->PreferredSize()[axis] >= 0) {
        return element->PreferredSize()[axis];
    }
    if (const ContentFit* fit = EnabledOn<ContentFit>(node); fit && fit->Fits(axis)) {
        return fit->Limit(axis, ContentLength(node, axis));
    }
    const Rect& rect = Rect::Of(node);
    // A stretched rectangle takes its length from its parent, so its content is asked instead.
    return rect.Stretches(axis) ? ContentLength(node, axis) : rect.AuthoredLength(axis);
}

} // namespace engine
