#include "game/dressing/doll/Doll.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/dressing/doll/DressCharacter.hpp"

namespace trovelle {
namespace {

// A seated or lying doll has its hips on the origin, where a standing one has its feet.
constexpr float seatHeight = 0.215f;
constexpr float hipHeight = 0.3f;
constexpr float mattressClearance = 0.07f;
// Along a bed, whose head is behind it in the front view and towards the player in the back view.
constexpr float lyingDegreesFront = 60;
constexpr float lyingDegreesBack = -104;
// Further down the bed, or the headboard would hide the head.
constexpr Vec2 lyingShiftBack{-0.38f, 0.28f};

void Turn(Node& joint, float degrees) {
    joint.SetLocalRotation({0, 0, degrees});
}

} // namespace

DESCRIBE(Doll, Component) {
    type.Field("character", &Doll::character).Required();
    type.Field("shadow", &Doll::shadow).Required();
    type.Field("stance", &Doll::stance);
    type.Field("shift", &Doll::shift);
    type.Field("lean", &Doll::lean);
    type.Field("stretch", &Doll::stretch);
    type.Field("bow", &Doll::bow);
    type.Field("head", &Doll::head);
    type.Field("armNear", &Doll::armNear);
    type.Field("armFar", &Doll::armFar);
    type.Field("legNear", &Doll::legNear);
    type.Field("legFar", &Doll::legFar);
    type.Field("eyes", &Doll::eyes);
    type.Field("mouth", &Doll::mouth);
    type.Field("blink", &Doll::blink);
    type.Field("airborne", &Doll::airborne);
    type.Field("heldNear", &Doll::heldNear);
    type.Field("heldFar", &Doll::heldFar);
}

void Doll::Awake() {
    front = FindView(*character->Poses().front);
    back = FindView(*character->Poses().back);
    OnFieldsChanged();
}

Doll::View Doll::FindView(Node& root) {
    View view;
    view.body = root.Find("Body");
    view.trunk = view.body->Find("Trunk");
    view.head = view.trunk->Find("Head");
    for (int side = 0; const std::string name : {"Near", "Far"}) {
        view.arms[side] = view.trunk->Find("Arm" + name);
        view.standingLegs[side] = view.body->Find("StandLeg" + name);
        view.seatedLegs[side] = view.body->Find("SitLeg" + name);
        view.hands[side] = view.arms[side]->Find("Held")->GetComponent<engine::SpriteRenderer>();
        ++side;
    }
    return view;
}

void Doll::OnFieldsChanged() {
    Component::OnFieldsChanged();
    if (!front.body) {
        return;
    }
    if (stance != "Any") {
        character->SetPosse(stance == "Sit" ? CharacterPose::Sit : CharacterPose::Stand);
    }
    shadow->SetActive(!airborne && !IsSeated() && stance != "Lie");
    ChooseView();
    waiting = {true, true};
    PoseShownViews();
    ShowExpression();
}

std::array<Doll::Side, 2> Doll::Sides() {
    return {{{character->Poses().front, &front, false}, {character->Poses().back, &back, true}}};
}

void Doll::PoseShownViews() {
    if (!front.body) {
        return;
    }
    for (size_t index = 0; const Side& side : Sides()) {
        if (waiting[index] && (!side.root || side.root->ActiveSelf())) {
            PoseBody(*side.view, side.isBack);
            PoseLimbs(*side.view, side.isBack);
            waiting[index] = false;
        }
        ++index;
    }
}

bool Doll::IsSeated() const {
    return front.seatedLegs[0]->ActiveSelf();
}

// Whoever lies on their back shows their face, whichever way the bed is turned.
void Doll::ChooseView() const {
    if (character->IsTurnedAway()) {
        character->Poses().front->SetActive(stance == "Lie");
        character->Poses().back->SetActive(stance != "Lie");
    }
}

void Doll::PoseBody(const View& view, bool isBack) const {
    // The back view faces left, so what leans forwards turns the other way there.
    const float facing = isBack ? -1 : 1;
    const bool isHeadFirst = stance == "Lie" && character->IsTurnedAway();
    float degrees = lean * facing;
    Vec2 position = shift * Vec2(facing, 1);
    if (stance == "Lie") {
        degrees += isHeadFirst ? lyingDegreesBack : lyingDegreesFront;
        position += isHeadFirst ? lyingShiftBack : Vec2(0);
        const float radians = glm::radians(degrees);
        position += Vec2(std::sin(radians), -std::cos(radians)) * hipHeight + Vec2(0, mattressClearance);
    } else if (IsSeated()) {
        position.y -= seatHeight * (1 + stretch);
    }
    view.body->SetLocalPosition(position);
    view.body->SetLocalScale({(1 - stretch / 2) * (isHeadFirst ? -1 : 1), 1 + stretch, 1});
    Turn(*view.body, degrees);
    Turn(*view.trunk, -bow * facing);
    Turn(*view.head, head * facing);
    if (stance == "Lie") {
        LayHeadOnPillow(view);
    }
}

// A bed marks where the neck of whoever sleeps in it rests, by its pillow; the whole body slides there, so
// that the head lies on the pillow however the bed is turned and however long it is.
void Doll::LayHeadOnPillow(const View& view) const {
    const Ref<Node> pillow = FindPillow();
    if (!pillow) {
        return;
    }
    const Node& frame = *view.body->Parent();
    const Vec3 target = frame.WorldToLocal(pillow->Position());
    const Vec3 neck = frame.WorldToLocal(view.head->Position());
    const Vec3 position = view.body->LocalPosition();
    view.body->SetLocalPosition({position.x + target.x - neck.x, position.y + target.y - neck.y, position.z});
}

Ref<Node> Doll::FindPillow() const {
    for (Ref<Node> node = character->GetNode().Parent(); node; node = node->Parent()) {
        if (const Ref<Node> pillow = node->Find("Pillow")) {
            return pillow;
        }
    }
    return nullptr;
}

void Doll::PoseLimbs(const View& view, bool isBack) const {
    for (const int side : {0, 1}) {
        const bool isNear = (side == 0) != isBack;
        const float outwards = side == 0 ? -1 : 1;
        const float arm = (isNear ? armNear : armFar) * outwards;
        const float leg = (isNear ? legNear : legFar) * outwards;
        Turn(*view.arms[side], arm);
        Turn(*view.standingLegs[side], leg);
        Turn(*view.seatedLegs[side], leg);
        view.hands[side]->SetPicture(isNear ? heldNear : heldFar);
        view.hands[side]->SetFlipX(isBack);
        Turn(view.hands[side]->GetNode(), -arm);
    }
}

// A face changes with every blink, so its parts are switched by their sprites: a drawable switched on or off
// costs the drawing order far less than a node that comes or goes.
void Doll::ShowExpression() {
    const std::string_view shownEyes = eyes.empty() && blink ? std::string_view("Shut") : eyes;
    if (shownFace == Face{std::string(shownEyes), mouth, front.head->TreeStamp()}) {
        return;
    }
    for (const auto& part : front.head->OwnedChildren()) {
        const std::string_view name = part->Name();
        for (const auto& [feature, shown] :
             {std::pair<std::string_view, std::string_view>("Eyes", shownEyes), {"Mouth", mouth}}) {
            if (name.starts_with(feature)) {
                part->GetComponent<engine::SpriteRenderer>()->SetEnabled(name.substr(feature.size()) ==
                                                                         shown);
            } else if (name.ends_with(feature)) {
                part->GetComponent<engine::SpriteRenderer>()->SetEnabled(shown.empty());
            }
        }
    }
    // Read after the switching, in case switching a part counts as a change to the tree.
    shownFace = Face{std::string(shownEyes), mouth, front.head->TreeStamp()};
}

} // namespace trovelle
