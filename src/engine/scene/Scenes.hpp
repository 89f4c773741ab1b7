#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {

/// A loaded scene: a group of root nodes that come and go together.
class Scene {
public:
    Scene() = default;

    explicit operator bool() const { return bool(container); }
    bool operator==(const Scene&) const = default;
    const std::string& Name() const { return container->Name(); }
    /// -1 for a scene that was loaded by its path.
    int BuildIndex() const { return buildIndex; }
    std::vector<Ref<Node>> Roots() const { return container->Children(); }

private:
    friend class Scenes;

    Ref<Node> container;
    int buildIndex = -1;
};

enum class SceneMode { Single, Additive };

/// A scene on its way in. While activation is held, its progress rests at `progressWhenHeld`.
struct SceneLoad {
    static constexpr float progressWhenHeld = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    Scene scene;
};

/// The loaded scenes. A scene is a template whose children become roots; content/scenes/order lists them.
class Scenes {
public:
    /// The scene is read at the start of the next frame and wakes at the start of a later one.
    static std::shared_ptr<SceneLoad> Load(int buildIndex, SceneMode mode = SceneMode::Single);
    /// Adds a scene at once, for booting and for tests.
    static Scene Open(int buildIndex);
    static Scene Open(std::string_view templatePath);
    static int BuildCount();

    /// Where new roots go.
    static Scene Active();
    static Scene Of(Node& node);
    /// Moves the roots of one scene to the end of another, and drops the first.
    static void Merge(Scene source, Scene destination);

    /// A hidden node above every scene, for walking all that exists.
    static Node& World();
    /// The first active node with this name, in the tree's order.
    static Ref<Node> FindNode(std::string_view name);

private:
    friend class Cloner;
    friend class Node;
    friend class Runtime;

    static Node& ActiveContainer();
    static Node& LastingContainer();
    static Node& AddContainer(std::unique_ptr<Node> node);
    static Scene Activate(std::string_view templatePath, int buildIndex);
    static void AdvanceLoads();
    static void UnloadScenes();
};

/// The first component of this kind in any scene.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return Scenes::World().GetComponentInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return Scenes::World().GetComponentsInChildren<T>(inactive);
}

} // namespace engine
