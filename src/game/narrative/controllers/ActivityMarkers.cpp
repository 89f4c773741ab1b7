// Components that only label a node of an activity's template.
#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Picture.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Says which character its node shows.
class NCharacter : public Component {
    int characterId = 0;
    std::string characterName;
    Ref<engine::Picture> characterPortrait;

    DESCRIBED(NCharacter);
};

DESCRIBE(NCharacter, Component) {
    type.Field("characterId", &NCharacter::characterId);
    type.Field("characterName", &NCharacter::characterName);
    type.Field("characterPortrait", &NCharacter::characterPortrait);
}

/// Marks the collider by which an activity is touched.
class ActivityIteractionPivot : public Component {
    void Awake() override { collider = GetComponent<engine::Collider>(); }

    Ref<engine::Collider> collider;

    DESCRIBED(ActivityIteractionPivot);
};

DESCRIBE(ActivityIteractionPivot, Component) {
    type.Field("collider", &ActivityIteractionPivot::collider);
}

} // namespace trovelle
