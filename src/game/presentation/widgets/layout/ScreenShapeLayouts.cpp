/*
 * Components that fit a UI node to the screen's shape when it wakes or starts. Those that depend
 * on orientation pass both variants through one helper, and those that fill an ancestor measure it
 * through another. Nothing here watches for a later resize or rotation, so a result stands until
 * its method is called again.
 */
#include "engine/Describe.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/GridLayout.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "game/Common.hpp"

namespace trovelle {
namespace {

/// A square screen counts as portrait.
template <class T>
T ByOrientation(T landscape, T portrait) {
    return engine::Screen::Width() > engine::Screen::Height() ? landscape : portrait;
}

/// The size of the first rectangle from that many levels up.
Vec2 ContainerSize(Ref<Node> node, int levels) {
    // Counts from the node itself, so 1 is its parent and 2 its grandparent. The node needs at
    // least that many ancestors, and a rectangle must be found from there, as neither step is
    // checked.
    for (int level = 0; level < levels; ++level) {
        node = node->Parent();
    }
    return node->GetComponentInParent<engine::Rect>()->Size();
}

} // namespace

/// Chooses its node's scale by the screen's orientation.
class ScaleRectTransformDependingScreenOrientation : public Component {
protected:
    // One number scales all three axes alike.
    void Awake() override { GetNode().SetLocalScale(Vec3(ByOrientation(scaleLandscape, scalePortrait))); }

private:
    float scaleLandscape = 1;
    float scalePortrait = 1;

    DESCRIBED(ScaleRectTransformDependingScreenOrientation);
};

DESCRIBE(ScaleRectTransformDependingScreenOrientation, Component) {
    type.Field("scaleLandscape", &ScaleRectTransformDependingScreenOrientation::scaleLandscape);
    type.Field("scalePortrait", &ScaleRectTransformDependingScreenOrientation::scalePortrait);
}

/// Chooses its position too.
class ChangeTransformDependingScreenOrientation : public ScaleRectTransformDependingScreenOrientation {
    void Awake() override {
        // This override replaces the base's Awake, so without this call the scale would never be
        // applied.
        ScaleRectTransformDependingScreenOrientation::Awake();
        GetNode().SetLocalPosition(ByOrientation(positionLandscape, positionPortrait));
    }

    // Local to the parent: left at zero, it moves the node to its parent's origin rather than
    // leaving it where it was laid out.
    Vec3 positionLandscape{0};
    Vec3 positionPortrait{0};

    DESCRIBED(ChangeTransformDependingScreenOrientation);
};

DESCRIBE(ChangeTransformDependingScreenOrientation, ScaleRectTransformDependingScreenOrientation) {
    type.Field("positionLandscape", &ChangeTransformDependingScreenOrientation::positionLandscape);
    type.Field("positionPortrait", &ChangeTransformDependingScreenOrientation::positionPortrait);
}

/// Takes the place and size of one of two rectangles, by the screen's orientation.
class SetRectTransformDepedingScreenOrientation : public Component {
    void Awake() override {
        // Only the chosen rectangle is read, and only once: moving it afterwards does not carry
        // this one along.
        const auto model = ByOrientation(setLandscape, setPortraitscape);
        engine::Rect& rect = engine::Rect::Of(GetNode());
        rect.SetAt(model->At());
        rect.SetSize(model->Size());
    }

    Ref<engine::Rect> setLandscape;
    Ref<engine::Rect> setPortraitscape;

    DESCRIBED(SetRectTransformDepedingScreenOrientation);
};

DESCRIBE(SetRectTransformDepedingScreenOrientation, Component) {
    // Both are required, since the screen decides which one Awake dereferences.
    type.Field("setLandscape", &SetRectTransformDepedingScreenOrientation::setLandscape).Required();
    type.Field("setPortraitscape", &SetRectTransformDepedingScreenOrientation::setPortraitscape).Required();
}

/// Asks its layout for the height of its grandparent.
class AutoHeight : public Component {
    // Only the height is passed on; the width stays as the layout has it.
    void Start() override { layoutElementComponent->SetPreferredHeight(ContainerSize(GetNode(), 2).y); }

    Ref<engine::LayoutElement> layoutElementComponent;

    DESCRIBED(AutoHeight);
};

DESCRIBE(AutoHeight, Component) {
    type.Field("layoutElementComponent", &AutoHeight::layoutElementComponent).Required();
}

/// Sizes a grid's cells so that two fill its great-grandparent: side by side in landscape, else stacked.
class Calcule : public Component {
    void Start() override {
        // Fractions of the container per cell, as width and height: half by whole in landscape,
        // whole by half otherwise.
        const Vec2 share = ByOrientation(Vec2(0.5f, 1), Vec2(1, 0.5f));
        // Spacing and padding come off each cell after the split. In landscape, a container of 800
        // by 400 with spacing 10 and total padding 20 on both axes gives 400 - 10 - 20 = 370 by
        // 400 - 10 - 20 = 370.
        grid->SetCellSize(ContainerSize(GetNode(), 3) * share - grid->Spacing() - grid->Padding().Total());
    }

    Ref<engine::GridLayout> grid;

    DESCRIBED(Calcule);
};

DESCRIBE(Calcule, Component) {
    type.Field("grid", &Calcule::grid).Required();
}

/// Gives a grid as many columns as fit into its scroll view.
class DynamicGridLayoutController : public Component {
    void Start() override { UpdateGridLayout(); }

    void UpdateGridLayout() {
        Log::Info("update grid coroutine");
        // Each column counts with one gap, the last included, and the cast drops the remainder: a
        // width of 1000 with the defaults gives 1000 / 195 = 5.1, so 5 columns.
        gridLayoutGroup->SetColumns(static_cast<int>(scrollViewRect->Width() / (cellWidth + spacingX)));
    }

    Ref<engine::GridLayout> gridLayoutGroup;
    Ref<engine::Rect> scrollViewRect;
    // Used only for counting columns; the grid's own cell size and spacing are not set from these
    // two, so they have to be kept in step with it.
    float cellWidth = 165;
    float spacingX = 30;

    DESCRIBED(DynamicGridLayoutController);
};

DESCRIBE(DynamicGridLayoutController, Component) {
    type.Field("gridLayoutGroup", &DynamicGridLayoutController::gridLayoutGroup).Required();
    type.Field("scrollViewRect", &DynamicGridLayoutController::scrollViewRect).Required();
    type.Field("cellWidth", &DynamicGridLayoutController::cellWidth);
    type.Field("spacingX", &DynamicGridLayoutController::spacingX);
    type.Method("UpdateGridLayout", &DynamicGridLayoutController::UpdateGridLayout);
}

} // namespace trovelle
