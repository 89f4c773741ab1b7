/*
 * Copies a tree of nodes in two passes: first the bare nodes and components, noting each original
 * with its copy, then the fields, with references led over to the copies. Instantiating then
 * places the result under a parent and wakes it.
 */
#include "engine/scene/Cloner.hpp"

#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {

std::unique_ptr<Node> Cloner::Copy(const Node& original) {
    // Every copy must exist before any reference can be pointed at it.
    std::unique_ptr<Node> root = CopyStructure(original);
    for (const auto& [from, to] : pairs) {
        from->GetTypeInfo().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), clones);
    }
    // Runs after all fields are copied, so that no object reacts while another is still half
    // filled.
    for (const auto& [from, to] : pairs) {
        to->FieldsWritten();
    }
    return root;
}

Node& Cloner::Instantiate(const Node& original, Ref<Node> parent, std::optional<Vec3> position) {
    Node& holder = parent ? *parent : Scenes::ActiveContainer();
    Node& instance = holder.Adopt(Copy(original));
    instance.name += "(Clone)";
    if (position) {
        instance.SetPosition(*position);
    }
    // Waking comes last, so that Awake already sees the final name, parent and position.
    Lifecycle::RefreshActivity(instance);
    holder.NotifyChildrenChanged();
    return instance;
}

std::unique_ptr<Node> Cloner::CopyStructure(const Node& original) {
    std::unique_ptr<Node> node = Node::MakeDetached(original.name);
    Pair(original, *node);
    for (const auto& component : original.components) {
        const TypeInfo& type = component->GetTypeInfo();
        // Create gives an untyped address, which must be shifted to the Component part before it
        // can be owned as one.
        auto* copy = static_cast<Component*>(type.CastTo(typeid(Component), type.Create()));
        Pair(*component, node->Attach(std::unique_ptr<Component>(copy)));
    }
    for (const auto& child : original.children) {
        // A child that awaits destruction at the end of the frame is left out.
        if (!child->doomed) {
            node->Adopt(CopyStructure(*child));
        }
    }
    return node;
}

void Cloner::Pair(const Object& original, Object& copy) {
    clones.Add(original, copy);
    pairs.emplace_back(&original, &copy);
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent, std::optional<Vec3> position) {
    return Cloner().Instantiate(*original, parent, position);
}

Handle InstantiateWithComponent(Component& original, Ref<Node> parent, std::optional<Vec3> position) {
    Cloner cloner;
    cloner.Instantiate(original.GetNode(), parent, position);
    // Only this cloner's map knows which copy belongs to the original.
    return cloner.CopyOf(original);
}

} // namespace engine
