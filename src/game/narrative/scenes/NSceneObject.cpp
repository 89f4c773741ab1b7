/*
 * Keeps a scene object subscribed to the load events from Awake until it is disabled.
 */
#include "game/narrative/scenes/NSceneObject.hpp"

#include "engine/Describe.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"

namespace trovelle {

DESCRIBE(NSceneObject, Component) {}

void NSceneObject::Awake() {
    NSceneManager::OnSceneLoadStart->Add(this, &NSceneObject::OnSceneLoadStartBase);
    NSceneManager::OnSceneLoadEnd->Add(this, &NSceneObject::OnSceneLoadEnd);
}

void NSceneObject::OnDisable() {
    NSceneManager::OnSceneLoadStart->RemoveAll(this);
    NSceneManager::OnSceneLoadEnd->RemoveAll(this);
}

// Writes the answer back into the shared list, so the next listener starts from it.
void NSceneObject::OnSceneLoadStartBase(int /*sceneId*/, std::vector<int>& forcedIds) {
    forcedIds = OnSceneLoadStart(forcedIds);
}

} // namespace trovelle
