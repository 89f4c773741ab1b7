#include "engine/ui/CanvasGroup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {

DESCRIBE(CanvasGroup, Component) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    type.Method("SetAlpha", &CanvasGroup::SetAlpha);
    type.Method("SetInteractable", &CanvasGroup::SetInteractable);
    type.Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    type.Method("SetShown", &CanvasGroup::SetShown);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Node& node) {
    Effect effect;
    for (const auto& group : node.GetComponentsInParent<CanvasGroup>()) {
        if (!group->Enabled()) {
            continue;
        }
        effect.alpha *= Clamp01(group->alpha);
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
        if (group->ignoreParentGroups) {
            break;
        }
    }
    return effect;
}

void CanvasGroup::Modify(DrawState& state) {
    state.alpha = (ignoreParentGroups ? 1 : state.alpha) * Clamp01(alpha);
}

// A fade changes how things look, not which there are: a screen that fades in leaves the drawing order to
// work out its states again, not to sort it anew.
void CanvasGroup::SetAlpha(float value) {
    SceneChanges::NoteLook(*this);
    alpha = Clamp01(value);
}

void CanvasGroup::SetShown(bool shown) {
    SceneChanges::NoteLook(*this);
    alpha = shown ? 1 : 0;
    interactable = shown;
    blocksRaycasts = shown;
}

} // namespace engine
