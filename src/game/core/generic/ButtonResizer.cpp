#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "game/Common.hpp"

namespace trovelle {
namespace {

/// Makes a small button easier to hit, with an unseen child that reaches beyond it.
class ButtonResizer : public Component {
    void Awake() override;

    /// The child is larger by half of this, as a share of the button's size.
    float scaleMutiplier = 1;

    DESCRIBED(ButtonResizer);
};

DESCRIBE(ButtonResizer, Component) {
    type.Field("scaleMutiplier", &ButtonResizer::scaleMutiplier);
}

void ButtonResizer::Awake() {
    const Vec2 excess = engine::Rect::Of(GetNode()).Size() * scaleMutiplier * 0.5f;
    const Ref<Node> area = Node::Create("ResizedButton", GetNode());
    engine::Rect::Of(*area).SetMargin({.low = -excess / 2.0f, .high = -excess / 2.0f});
    area->AddComponent<engine::Image>()->SetColor(Color::Clear());
}

} // namespace
} // namespace trovelle
