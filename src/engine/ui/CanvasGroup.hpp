#pragma once

#include "engine/render/DrawState.hpp"

namespace engine {

/// Fades everything at and below its node, and decides whether that can be touched and used.
class CanvasGroup : public Component, public DrawModifier {
public:
    /// What the groups at and above a node come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static Effect EffectOn(const Node& node);
    static bool AllowsInteraction(const Node& node) { return EffectOn(node).interactable; }

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Sets all three at once.
    void SetShown(bool shown);

    void Modify(DrawState& state) override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    DESCRIBED(CanvasGroup);
};

} // namespace engine
