#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

class Component;

/// Whether a search also looks at inactive nodes.
enum class Inactive { Skip, Include };

/// Whether a node that changes its parent stays where it is in the world, or keeps its local values.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree. It owns its children and its components.
class Node final : public Object {
public:
    /// An empty, active node; without a parent it becomes a root of the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    /// The physics layer's name; empty by default.
    const std::string& Layer() const { return layer; }
    const std::string& Tag() const { return tag; }

    bool ActiveSelf() const { return activeSelf; }
    /// It and all its parents are active, and it is in a scene. A template's own nodes never are.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// It goes at the end of the frame, or of the one in which the delay runs out.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }
    /// Makes it a root that no scene load removes.
    void KeepAcrossScenes();

    Ref<Node> Parent() const;
    Ref<Node> Root();
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const { return children.at(index).get(); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// A child by name, or a deeper node by a path of names. Inactive ones are found too.
    Ref<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return position; }
    /// Degrees about x, y and z; a flat turn is about z, anticlockwise.
    Vec3 LocalRotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    /// Counts the settings of its position, even those to where it was.
    uint32_t PositionVersion() const { return positionVersion; }
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 value);
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Vec3 Rotation() const;
    /// The product of its own and its parents' scales, signs included.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Vec3 degrees);
    // The flat forms leave z as it is.
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }

    const Matrix& WorldMatrix() const {
        if (matrixIsStale) {
            RefreshMatrix();
        }
        return worldMatrix;
    }
    /// Another each time its world matrix is worked out again, as it is after any change to it or above it:
    /// what was worked out from the matrix may be kept while this stays.
    uint64_t MatrixStamp() const {
        WorldMatrix();
        return matrixStamp;
    }
    /// Another after each change to the shape of the tree on or below it: a node coming, going, moving or
    /// switching on or off, and a component coming or going. What a search below it found may be kept while
    /// this stays.
    uint64_t TreeStamp() const { return treeStamp; }
    Vec3 LocalToWorld(Vec3 point) const;
    /// An axis that a zero scale has flattened gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

    /// On an active node the component wakes inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // Searches go by kind (a base class or an interface will do), start at this node and keep the tree's
    // order.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Parents, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return All<T>(Reach::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    /// Derived types do not count here.
    Ref<Component> GetComponentOfExactType(const std::type_info& type) const;

    // For the engine's own walks, during which nothing is added, moved or removed.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

    void OnFieldsChanged() override;

private:
    friend class Cloner;
    friend class Component;
    friend class Lifecycle;
    friend class Runtime;
    friend class Scenes;
    friend class TemplateBuilder;

    enum class Reach { Self, Parents, Children };

    Node();

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        return Ref<T>::FromHandle(FindFirst(kindOf<T>, reach, inactive));
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        for (const Handle handle : FindAll(kindOf<T>, reach, inactive)) {
            found.push_back(Ref<T>::FromHandle(handle));
        }
        return found;
    }
    Handle FindFirst(const ObjectKind& kind, Reach reach, Inactive inactive) const;
    std::vector<Handle> FindAll(const ObjectKind& kind, Reach reach, Inactive inactive) const;
    template <class Visitor>
    bool Visit(Reach reach, Inactive inactive, const Visitor& visitor) const;

    static std::unique_ptr<Node> MakeDetached(std::string name);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& newParent, Keep keep);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void MarkMatrixStale();
    /// True when a placed component (Component::IsPlaced) was among those that it marked.
    bool MarkStale();
    void RefreshMatrix() const;
    /// Restamps it and all above it.
    void NoteTreeChange();
    void CountActivity();

    /// The last stamps given; stamps never repeat, even across nodes.
    static inline uint64_t matrixStamps = 0;
    static inline uint64_t treeStamps = 0;

    std::string name;
    std::string layer;
    std::string tag;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    uint32_t positionVersion = 0;
    bool activeSelf = true;
    /// activeSelf as the count of the tree's changes last saw it, since a description may write it.
    bool countedActive = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    /// A scene, or the world of all scenes: a node that holds roots and is nobody's visible parent.
    bool isContainer = false;
    mutable bool matrixIsStale = true;
    mutable Matrix worldMatrix{1};
    mutable uint64_t matrixStamp = 0;
    uint64_t treeStamp = ++treeStamps;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    DESCRIBED(Node);
};

} // namespace engine
