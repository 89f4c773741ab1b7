#pragma once

#include <array>

#include "game/Common.hpp"

namespace engine {
class Picture;
class SpriteRenderer;
} // namespace engine

namespace trovelle {

class DressCharacter;

/// The strings of the layered doll. A clip sets these few values, and both views of the body follow them.
///
/// Angles are in degrees. Near and far are as in the front view, which faces right: a limb's angle lifts it
/// away from the body, so reaching forwards is negative for the near one and positive for the far one.
class Doll : public Component {
public:
    void OnFieldsChanged() override;
    /// Poses a view that has just been switched on, which was left as it was while it was hidden.
    void PoseShownViews();

private:
    /// The joints of the front or of the back.
    struct View {
        Ref<Node> body;
        Ref<Node> trunk;
        Ref<Node> head;
        // Each pair is the left one on screen, then the right one.
        std::array<Ref<Node>, 2> arms;
        std::array<Ref<Node>, 2> standingLegs;
        std::array<Ref<Node>, 2> seatedLegs;
        std::array<Ref<engine::SpriteRenderer>, 2> hands;
    };

    void Awake() override;
    static View FindView(Node& root);
    /// The front's, then the back's: the node that shows it, and its joints.
    struct Side {
        Ref<Node> root;
        View* view;
        bool isBack;
    };
    std::array<Side, 2> Sides();
    void ChooseView() const;
    void PoseBody(const View& view, bool isBack) const;
    void PoseLimbs(const View& view, bool isBack) const;
    void LayHeadOnPillow(const View& view) const;
    Ref<Node> FindPillow() const;
    void ShowExpression();
    bool IsSeated() const;

    /// Sit, Stand, Lie, or Any to leave it to DressCharacter::SetPosse.
    std::string stance = "Stand";
    Vec2 shift{0};
    float lean = 0;
    float stretch = 0;
    float bow = 0;
    float head = 0;
    float armNear = 0;
    float armFar = 0;
    float legNear = 0;
    float legFar = 0;
    /// Shut or Happy; empty for the face's own.
    std::string eyes;
    /// Open, Round or Sad; empty for the face's own.
    std::string mouth;
    bool blink = false;
    bool airborne = false;
    Ref<engine::Picture> heldNear;
    Ref<engine::Picture> heldFar;

    Ref<DressCharacter> character;
    Ref<Node> shadow;
    View front;
    View back;
    /// For the front and the back, whether it was hidden when the strings last changed: a clip writes them
    /// every frame, and only the view that shows is posed then.
    std::array<bool, 2> waiting{true, true};
    /// The face last shown, and the head's tree stamp then: a clip writes the strings every frame, and the
    /// face's parts are switched again only when it changes.
    struct Face {
        std::string eyes;
        std::string mouth;
        uint64_t headStamp = 0;
        bool operator==(const Face&) const = default;
    };
    std::optional<Face> shownFace;

    DESCRIBED(Doll);
};

} // namespace trovelle
