/*
 * Keeps each loaded scene as a container node below one hidden world node, which owns the whole
 * tree; the scene list and the lasting container are held by reference. Open activates a scene at
 * once, while Load queues it for AdvanceLoads, which reads the template in one call and activates
 * it in a later one. Both ways end in Activate. The front of the scene list is the active scene,
 * so its order matters wherever the list is changed.
 */
#include "engine/scene/Scenes.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Cloner.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace engine {
namespace {

constexpr std::string_view buildOrderPath = "scenes/order";

struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    std::string path;
    int buildIndex = 0;
    SceneMode mode = SceneMode::Single;
};

struct SceneState {
    std::unique_ptr<Node> world;
    Ref<Node> lasting;
    /// The first is the active one.
    std::vector<Scene> scenes;
    std::vector<PendingLoad> pending;
};

Global<SceneState> state;

// Valid indices run from 0 to BuildCount() - 1: with three scenes listed, 2 is accepted, while 3
// and -1 throw.
std::string PathOfBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Scenes::BuildCount()) {
        throw std::out_of_range(fmt::format("there is no scene with build index {}", buildIndex));
    }
    return Assets::Document(buildOrderPath).Items()[buildIndex].AsText();
}

// Goes depth first, testing a child before its descendants. An inactive child is skipped with its
// whole branch, so an active node below it is not found.
Ref<Node> FindActiveBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.OwnedChildren()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (child->Name() == name) {
            return *child;
        }
        if (const auto found = FindActiveBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The path is looked up here and not when the load advances, so a bad index throws to the caller
// and queues nothing.
std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex, SceneMode mode) {
    state->pending.push_back({std::make_shared<SceneLoad>(), PathOfBuildIndex(buildIndex), buildIndex, mode});
    return state->pending.back().load;
}

Scene Scenes::Open(int buildIndex) {
    return Activate(PathOfBuildIndex(buildIndex), buildIndex);
}

Scene Scenes::Open(std::string_view templatePath) {
    return Activate(templatePath, -1);
}

int Scenes::BuildCount() {
    return Assets::Document(buildOrderPath).Items().size();
}

// With no scene loaded, an empty one is made and listed, so there is a front to return.
Scene Scenes::Active() {
    if (state->scenes.empty()) {
        Scene untitled;
        untitled.container = AddContainer(Node::MakeDetached("Untitled"));
        Lifecycle::RefreshActivity(*untitled.container);
        state->scenes.push_back(untitled);
    }
    return state->scenes.front();
}

// A node outside the listed scenes, such as one in the lasting container, gives an empty Scene.
Scene Scenes::Of(Node& node) {
    const auto found = std::ranges::find_if(
        state->scenes, [&](const Scene& scene) { return node.IsWithin(*scene.container); });
    return found == state->scenes.end() ? Scene() : *found;
}

void Scenes::Merge(Scene source, Scene destination) {
    if (!source || !destination || source == destination) {
        return;
    }
    for (const auto& root : source.Roots()) {
        root->MoveUnder(*destination.container, Keep::LocalPose);
    }
    std::erase(state->scenes, source);
    source.container->Detach();
}

Node& Scenes::World() {
    if (!state->world) {
        state->world = Node::MakeDetached("");
        state->world->isContainer = true;
        Lifecycle::RefreshActivity(*state->world);
    }
    return *state->world;
}

Ref<Node> Scenes::FindNode(std::string_view name) {
    for (const auto& container : World().children) {
        if (const auto found = FindActiveBelow(*container, name)) {
            return found;
        }
    }
    return nullptr;
}

Node& Scenes::ActiveContainer() {
    return *Active().container;
}

Node& Scenes::LastingContainer() {
    if (!state->lasting) {
        state->lasting = AddContainer(Node::MakeDetached("Lasting"));
        Lifecycle::RefreshActivity(*state->lasting);
    }
    return *state->lasting;
}

Node& Scenes::AddContainer(std::unique_ptr<Node> node) {
    node->isContainer = true;
    return World().Adopt(std::move(node));
}

Scene Scenes::Activate(std::string_view templatePath, int buildIndex) {
    Scene scene;
    scene.container = AddContainer(Cloner().Copy(*Assets::Require<Node>(templatePath)));
    scene.buildIndex = buildIndex;
    // Listed before the refresh, so that code run by waking components already finds the scene.
    state->scenes.push_back(scene);
    Lifecycle::RefreshActivity(*scene.container);
    return scene;
}

void Scenes::AdvanceLoads() {
    // Walks a copy, since activating a scene can run code that calls Load and grows the queue.
    for (const PendingLoad& pending : std::vector(state->pending)) {
        SceneLoad& load = *pending.load;
        // A new load goes from 0 to 0.9 and no further in this call; only a later call can reach
        // the branch that activates it.
        if (load.progress < SceneLoad::progressWhenHeld) {
            load.progress = SceneLoad::progressWhenHeld;
            Assets::Load<Node>(pending.path);
        } else if (load.allowActivation) {
            if (pending.mode == SceneMode::Single) {
                UnloadScenes();
            }
            // Set ahead of activation, so code run by it sees the load as done; load.scene is
            // filled only when Activate returns.
            load.progress = 1;
            load.isDone = true;
            Guarded("Loading a scene", [&] { load.scene = Activate(pending.path, pending.buildIndex); });
        }
    }
    std::erase_if(state->pending, [](const PendingLoad& pending) { return pending.load->isDone; });
}

void Scenes::UnloadScenes() {
    while (!state->scenes.empty()) {
        const Scene last = state->scenes.back();
        Lifecycle::DestroyNow(*last.container);
        // A destroyed container leaves its scene false, and this erase is what shortens the list
        // and ends the loop.
        std::erase_if(state->scenes, [](const Scene& scene) { return !scene; });
    }
}

} // namespace engine
