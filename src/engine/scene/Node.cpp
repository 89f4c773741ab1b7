/*
 * Keeps the tree of nodes: each parent owns its children and components, and a plain pointer leads
 * back up. Changes to the tree go through Adopt and Detach, which only relink and mark; the
 * callers then refresh activity and notify components, in that order, once the tree is whole
 * again. Top nodes hang under hidden containers, which Parent does not show. Stamps passed up the
 * tree let a change below be noticed from above.
 */
#include "engine/scene/Node.hpp"

#include "engine/base/Describe.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {
namespace {

Task<> DestroyLater(Ref<Node> node, float seconds) {
    co_await Seconds(seconds);
    // The node may have been destroyed during the wait.
    if (node) {
        node->Destroy();
    }
}

} // namespace

DESCRIBE(Node, Object) {
    type.Field("active", &Node::activeSelf);
    type.Field("layer", &Node::layer);
    type.Field("tag", &Node::tag);
    type.Field("position", &Node::position);
    type.Field("rotation", &Node::rotation);
    type.Field("scale", &Node::scale);
    type.Method("SetActive", &Node::SetActive);
    type.Method("Destroy", &Node::Destroy);
}

Node::Node() = default;
Node::~Node() {
    SceneChanges::Note();
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : Scenes::ActiveContainer();
    Node& node = holder.Adopt(MakeDetached(std::move(name)));
    Lifecycle::RefreshActivity(node);
    holder.NotifyChildrenChanged();
    return node;
}

std::unique_ptr<Node> Node::MakeDetached(std::string name) {
    std::unique_ptr<Node> node(new Node);
    node->name = std::move(name);
    return node;
}

std::string Node::Path() const {
    // Containers are left out, so B under A at the top of a scene gives "A/B".
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    // Noted here because a switch under an inactive parent changes no effective activity, and the
    // spread would not report it.
    if (active != activeSelf) {
        SceneChanges::Note();
    }
    activeSelf = active;
    CountActivity();
    Lifecycle::RefreshActivity(*this);
}

// A node's fields are its place, activity, layer and tag: activity counts itself as components wake or sleep.
void Node::OnFieldsChanged() {
    SceneChanges::NoteLook(*this);
    CountActivity();
    MarkMatrixStale();
    Lifecycle::RefreshActivity(*this);
}

void Node::Destroy() {
    // The flag keeps a node from being queued twice.
    if (!std::exchange(doomed, true)) {
        Lifecycle::DestroyAtEndOfFrame(*this);
    }
}

void Node::DestroyAfter(float seconds) {
    Spawn(DestroyLater(*this, seconds));
}

void Node::DestroyChildren() {
    // Destroy only queues, so the list does not change during the loop.
    for (const auto& child : children) {
        child->Destroy();
    }
}

void Node::KeepAcrossScenes() {
    MoveUnder(Scenes::LastingContainer(), Keep::WorldPose);
}

Ref<Node> Node::Parent() const {
    return parent && !parent->isContainer ? parent : nullptr;
}

Ref<Node> Node::Root() {
    return Parent() ? parent->Root() : this;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    if (newParent) {
        // With no new parent the node goes to the top of the scene it is in, or of the active one
        // if its root hangs under no container. A node without a visible parent stays where it is.
        MoveUnder(*newParent, keep);
    } else if (Parent()) {
        Node* scene = Root()->parent;
        MoveUnder(scene ? *scene : Scenes::ActiveContainer(), keep);
    }
}

void Node::MoveUnder(Node& newParent, Keep keep) {
    if (&newParent == parent) {
        return;
    }
    // A node without a parent has no owner to be taken from, and one moved under its own
    // descendant would close a loop.
    if (!parent || newParent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("cannot move {} under {}", Path(), newParent.Path()));
    }
    // Read before the move, while the old parent still determines the pose in the world.
    const Vec3 worldPosition = Position();
    const Vec3 worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    Node& oldParent = *parent;
    newParent.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        const Vec3 inherited = newParent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale
            // is 0 no value would fit, so the local one stays.
            scale[axis] = inherited[axis] == 0 ? scale[axis] : worldScale[axis] / inherited[axis];
        }
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Hooks run from here on, when the tree and the pose are final.
    Lifecycle::RefreshActivity(*this);
    NotifyParentChanged();
    oldParent.NotifyChildrenChanged();
    newParent.NotifyChildrenChanged();
}

// Animations write a node's fields every frame, and seldom its activity.
void Node::CountActivity() {
    // Remembers the last counted flag, so writing the same value again stamps nothing.
    if (std::exchange(countedActive, activeSelf) != activeSelf) {
        NoteTreeChange();
    }
}

// A blink that switches a face's eyes must not send every collider in the world looking for its sprite again.
void Node::NoteTreeChange() {
    // Each node up to the root gets its own new number: with the counter at 10, a node gets 11,
    // its parent 12 and the root 13.
    for (Node* node = this; node; node = node->parent) {
        node->treeStamp = ++treeStamps;
    }
}

// Takes ownership and appends the child, but neither refreshes activity nor notifies anyone. A
// caller that wants the child awake must do so afterwards.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    SceneChanges::Note();
    NoteTreeChange();
    child->parent = this;
    child->MarkMatrixStale();
    return *children.emplace_back(std::move(child));
}

// Hands ownership to the caller, and the node is freed if the result is dropped. It must have a
// parent.
std::unique_ptr<Node> Node::Detach() {
    SceneChanges::Note();
    parent->NoteTreeChange();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    // The parent link is cleared while the old parent's emptied slot is removed.
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

void Node::NotifyChildrenChanged() {
    // By index, since a hook may attach another component and so move the list in memory.
    for (size_t index = 0; index < components.size(); ++index) {
        Lifecycle::Notify(*components[index], &Component::OnChildrenChanged);
    }
}

void Node::NotifyParentChanged() {
    for (const auto& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        Lifecycle::Notify(*component, &Component::OnParentChanged);
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    // A node counts as within itself.
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> refs;
    for (const auto& child : children) {
        refs.emplace_back(*child);
    }
    return refs;
}

// Goes down one name at a time: "A/B" looks for a child A and then for B in it. Only the first A
// is tried, even if a later one of the same name holds a B. Inactive children are found too.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name == path.substr(0, slash)) {
            return slash == path.npos ? Ref<Node>(*child) : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    // The index counts places after the move: with A B C D, moving A to 2 gives B C A D.
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) {
        return;
    }
    // Detach clears the parent, which is needed again to put the node back. Activity stays the
    // same, so it is not refreshed.
    Node* holder = parent;
    std::unique_ptr<Node> self = Detach();
    parent = holder;
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    // The clamp turns this into the last place.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    SceneChanges::Note();
    NoteTreeChange();
    component->node = this;
    Component& added = *components.emplace_back(std::move(component));
    // On an active node this wakes and enables the component before the call returns, so its node
    // must be set by now.
    Lifecycle::RefreshComponent(added);
    return added;
}

// Stops as soon as the visitor returns true. Children count by their own flag, so that a template or a
// hidden screen can be searched too.
template <class Visitor>
bool Node::Visit(Reach reach, Inactive inactive, const Visitor& visitor) const {
    // The starting node is searched whatever its own flag says, and the way up ignores the flags
    // altogether.
    for (const auto& component : components) {
        if (visitor(*component)) {
            return true;
        }
    }
    if (reach == Reach::Parents) {
        return parent && parent->Visit(reach, inactive, visitor);
    }
    return reach == Reach::Children && std::ranges::any_of(children, [&](const auto& child) {
               return (child->activeSelf || inactive == Inactive::Include) &&
                      child->Visit(reach, inactive, visitor);
           });
}

Handle Node::FindFirst(const ObjectKind& kind, Reach reach, Inactive inactive) const {
    Handle found;
    Visit(reach, inactive, [&](Component& component) {
        found = kind.matches(component) ? Handle(&component) : Handle();
        // True ends the visit at the first match.
        return found.WasSet();
    });
    return found;
}

std::vector<Handle> Node::FindAll(const ObjectKind& kind, Reach reach, Inactive inactive) const {
    std::vector<Handle> found;
    Visit(reach, inactive, [&](Component& component) {
        if (kind.matches(component)) {
            found.emplace_back(&component);
        }
        // Never stops the visit, so that all matches are gathered.
        return false;
    });
    return found;
}

Ref<Component> Node::GetComponentOfExactType(const std::type_info& type) const {
    for (const auto& owned : components) {
        Component& component = *owned;
        // Compares the actual type, so a component of a derived type does not count.
        if (typeid(component) == type) {
            return component;
        }
    }
    return nullptr;
}

} // namespace engine
