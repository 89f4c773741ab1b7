/*
 * Stages a scene actor and then has the actor speak through the ordinary say command. OnEnter
 * finds the speaker, places and poses them, hides the others if asked, and starts WaitAndSay,
 * which enters ZeltSay after a delay. ZeltSay then calls back into SayDialogKey and
 * ConfigureSayDialog here, which use the actor and character set during staging. FaceExpression
 * runs alongside and finishes the pose at the end of the frame. With autoFill on, the actor, pose
 * and face come from the localization columns of the line's key.
 */
#include <regex>

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"
#include "game/dialogue/say/ZeltSay.hpp"
#include "game/dialogue/say/ZeltSayDialog.hpp"
#include "game/dialogue/staging/NStageController.hpp"
#include "game/narrative/actors/NActorActivityController.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NGameManager.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

NAMED_ENUM(CallActorMode, ManualId, ByVariable);
NAMED_ENUM(ActorAnimPlayType, ByTriggerName, ByStateName);
// The spelling matters: the enumerator's name is passed to SetDialogSide, which compares it with
// "left" and "right". The other two clear both sides.
NAMED_ENUM(PointerSide, none, left, right, center);

/// Brings one of the scene's actors onto the stage, poses them, and has them say a line.
class ZeltActorSay : public ZeltSay {
public:
    static inline Global<Event<>> onActorSay;

private:
    static constexpr double secondsAfterNarrator = 0.5;
    /// Where an actor waits out the frame in which its entrance starts, so that its old pose is never seen.
    static constexpr Vec3 offStage{100, 100, 100};
    /// Set once the first entrance has waited off stage; later entrances need not.
    static inline Global<bool> actorPositionSet;

    void OnEnter() override;
    std::string SayDialogKey() const override;
    void ConfigureSayDialog() override;

    std::string Parameter(std::string_view column, const std::string& otherwise = "") const;
    Ref<NActivityController> FindSpeaker() const;
    void Stage();
    void Place(Node& node) const;
    void Pose(engine::Animator& animator);
    /// Brings the face's layers back once the pose has been taken, and the actor back on stage.
    Task<> FaceExpression(Ref<NActorActivityController> staged, Ref<engine::Animator> animator);
    static void HideAllBut(const NActivityController& speaker);
    Task<> WaitAndSay();

    Ref<NActivityData> actorActivity;
    CallActorMode callActorMode = CallActorMode::ManualId;
    Ref<engine::Variable> actorIdVariable;
    /// Takes the actor, the pose and the face from the columns of the line's {%Key}.
    bool autoFill = false;

    ActorAnimPlayType animType = ActorAnimPlayType::ByStateName;
    std::string animationName;
    std::string animationTrigger;
    std::string faceExpression;
    std::string faceExpressionTrigger;
    std::string transitionAnimation;

    bool enableActor = true;
    bool hideOther = false;
    ScreenAlign positionAlign = ScreenAlign::None;
    ScreenAlign turnOrientation = ScreenAlign::None;
    std::optional<Vec3> scaleOverride;
    Vec3 positionOffset{0};

    float textWaitTime = 0;
    PointerSide triggerFeeling = PointerSide::none;
    std::string customDialogName;
    Ref<engine::Variable> defaultNameVariable;
    Ref<engine::Variable> userNameVariable;

    Ref<NActorActivityController> actor;
    // True from the shift off stage until FaceExpression takes it back, so that the shift is
    // neither added nor removed twice.
    bool actorHasOffset = false;

    DESCRIBED(ZeltActorSay);
};

DESCRIBE(ZeltActorSay, ZeltSay) {
    type.Field("actorActivity", &ZeltActorSay::actorActivity);
    type.Field("callActorMode", &ZeltActorSay::callActorMode);
    type.Field("actorIdVariable", &ZeltActorSay::actorIdVariable);
    type.Field("autoFill", &ZeltActorSay::autoFill);
    type.Field("animType", &ZeltActorSay::animType);
    type.Field("animationName", &ZeltActorSay::animationName);
    type.Field("animationTrigger", &ZeltActorSay::animationTrigger);
    type.Field("faceExpression", &ZeltActorSay::faceExpression);
    type.Field("faceExpressionTrigger", &ZeltActorSay::faceExpressionTrigger);
    type.Field("transitionAnimation", &ZeltActorSay::transitionAnimation);
    type.Field("enableActor", &ZeltActorSay::enableActor);
    type.Field("hideOther", &ZeltActorSay::hideOther);
    type.Field("positionAlign", &ZeltActorSay::positionAlign);
    type.Field("turnOrientation", &ZeltActorSay::turnOrientation);
    type.Field("scaleOverride", &ZeltActorSay::scaleOverride);
    type.Field("positionOffset", &ZeltActorSay::positionOffset);
    type.Field("textWaitTime", &ZeltActorSay::textWaitTime);
    type.Field("triggerFeeling", &ZeltActorSay::triggerFeeling);
    type.Field("customDialogName", &ZeltActorSay::customDialogName);
    type.Field("defaultNameVariable", &ZeltActorSay::defaultNameVariable);
    type.Field("userNameVariable", &ZeltActorSay::userNameVariable);
}

// A line without a speaker skips the staging but is still said.
void ZeltActorSay::OnEnter() {
    const auto speaker = FindSpeaker();
    actor = speaker.As<NActorActivityController>();
    if (actor) {
        Stage();
    }
    if (speaker && hideOther) {
        HideAllBut(*speaker);
    }
    Spawn(WaitAndSay());
    onActorSay->Raise();
}

// Finds the first {%Key} or {%Key%} in the current text and reads that key's cell in the column.
// With autoFill off, no marker, or a missing or empty cell, the caller's fallback is returned.
std::string ZeltActorSay::Parameter(std::string_view column, const std::string& otherwise) const {
    static const std::regex marker(R"(\{%([^{}%\s]+)%?\})");
    // Kept in a local because the match results point into this string.
    const std::string line = text.Current();
    std::smatch key;
    if (!autoFill || !std::regex_search(line, key, marker)) {
        return otherwise;
    }
    const std::string value = Localization::GetCommand(key.str(1), column).value_or("");
    return value.empty() ? otherwise : value;
}

Ref<NActivityController> ZeltActorSay::FindSpeaker() const {
    const auto scene = NSceneManager::CurrentScene();
    if (!scene || callActorMode != CallActorMode::ManualId) {
        return nullptr;
    }
    // With autoFill, an ActorID that is missing or not a number is looked up as 0. An activity
    // found here takes precedence over actorIdVariable.
    const auto activity =
        autoFill ? NActivityDatabase::GetActivityById(engine::ParseInt(Parameter("ActorID")).value_or(0))
                 : actorActivity;
    if (activity) {
        return scene->GetGeneratedActivityControllerById(activity->Id());
    }
    return actorIdVariable ? scene->GetGeneratedActivityControllerById(actorIdVariable->As<int>()) : nullptr;
}

void ZeltActorSay::Stage() {
    actor->SetActive(enableActor);
    if (!transitionAnimation.empty()) {
        actor->DoFadeAnimation(transitionAnimation);
    }
    // Replaces the command's own character before ZeltSay reads it to choose and set up the
    // window.
    if (actor->Character()) {
        character = actor->Character();
    }
    Place(actor->GetNode());
    if (const auto animator = actor->CharacterAnimator()) {
        // "FadeIn" counts as an entrance; "FadeOut" and an empty name do not.
        const bool entering = !transitionAnimation.empty() && !engine::Contains(transitionAnimation, "Out");
        if (entering && !actorHasOffset && !*actorPositionSet) {
            actorHasOffset = true;
            // Added after Place has set the final position, so subtracting the same vector later
            // brings the actor exactly there.
            actor->GetNode().SetPosition(actor->GetNode().Position() + offStage);
        }
        Pose(*animator);
        Spawn(FaceExpression(actor, animator));
    }
}

// Turning starts from the actor's original scale, so repeated turns do not flip back and forth. An
// original of (0.8, 0.8, 1) turned Right becomes (-0.8, 0.8, 1); a place scaled (1.5, 1.5, 1) then
// makes it (-1.2, 1.2, 1), or replaces it if the place's scale is absolute. A scaleOverride wins
// over both.
void ZeltActorSay::Place(Node& node) const {
    Vec3 scale = node.LocalScale();
    if (turnOrientation == ScreenAlign::Left || turnOrientation == ScreenAlign::Right) {
        const Vec3 original = actor->OriginalScale();
        scale = {turnOrientation == ScreenAlign::Left ? original.x : -original.x, original.y, 1};
    }
    if (positionAlign != ScreenAlign::None) {
        const auto stage = NGameManager::StageController();
        node.SetPosition(stage->GetStagePosition(positionAlign));
        const Vec3 ofPlace = stage->GetStagePositionScale(positionAlign);
        scale = stage->IsPointUsingAbsoluteScale(positionAlign) ? ofPlace : scale * ofPlace;
    }
    node.SetLocalScale(scaleOverride.value_or(scale));
    // Applied last, so it is relative to the chosen place, or to where the actor already stands
    // when there is none.
    node.SetPosition(node.Position() + positionOffset);
}

// The layers above the first are the face's; they stay out of the way until the new pose has been taken.
void ZeltActorSay::Pose(engine::Animator& animator) {
    animator.SetLayerWeight(1, 0);
    animator.SetLayerWeight(2, 0);
    const bool byTrigger = animType == ActorAnimPlayType::ByTriggerName;
    // The line's columns apply only to state names; triggers come from the command's own fields.
    const std::string pose = byTrigger ? animationTrigger : Parameter("POSE", animationName);
    const std::string face = byTrigger ? faceExpressionTrigger : Parameter("EMOTION", faceExpression);
    for (const std::string& name : {pose, face}) {
        if (name.empty()) {
            continue;
        }
        if (byTrigger) {
            animator.SetTrigger(name);
        } else {
            animator.Play(name);
        }
    }
}

// The actor and animator are passed in because OnEnter may assign another actor before this
// resumes. Both are tested again after the wait, and the weights return to 1 only once the frame
// in which Pose set them to 0 is over.
Task<> ZeltActorSay::FaceExpression(Ref<NActorActivityController> staged, Ref<engine::Animator> animator) {
    co_await engine::EndOfFrame();
    if (animator) {
        animator->SetLayerWeight(1, 1);
        animator->SetLayerWeight(2, 1);
    }
    if (std::exchange(actorHasOffset, false) && staged) {
        staged->GetNode().SetPosition(staged->GetNode().Position() - offStage);
        *actorPositionSet = true;
    }
}

void ZeltActorSay::HideAllBut(const NActivityController& speaker) {
    for (const auto& other : NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
        // Controllers that are not actors, by class or by their data's type, stay visible.
        if (other != &speaker && other.As<NActorActivityController>() &&
            other->Data()->Type() == NActivityType::Actor) {
            other->SetActive(false);
        }
    }
}

Task<> ZeltActorSay::WaitAndSay() {
    // Read before the wait, since another window may be active afterwards. With a textWaitTime of
    // 0.2, a line after a narrator's window waits 0.7 seconds.
    const auto previous = engine::SayDialog::ActiveSayDialog();
    const bool followsNarrator = previous && engine::Contains(previous->Name(), "Narrator");
    co_await engine::Seconds(textWaitTime + (followsNarrator ? secondsAfterNarrator : 0));
    // The qualified call runs the base version; a virtual one would stage the actor again and
    // start another wait.
    ZeltSay::OnEnter();
}

std::string ZeltActorSay::SayDialogKey() const {
    return customDialogName.empty() ? ZeltSay::SayDialogKey() : customDialogName;
}

void ZeltActorSay::ConfigureSayDialog() {
    // Goes first, because setting the character can also set the name, which the variables below
    // are meant to replace.
    ZeltSay::ConfigureSayDialog();
    sayDialog->SetNameBackgroundColor(actor ? std::optional(actor->CharacterNarrativeColor()) : std::nullopt);
    sayDialog->SetDialogSide(engine::EnumName(triggerFeeling));
    // An empty user name falls through to the default one; with neither variable set, the
    // character's name stays.
    if (userNameVariable && !userNameVariable->ToString().empty()) {
        sayDialog->SetNameText(userNameVariable->ToString());
    } else if (defaultNameVariable) {
        sayDialog->SetNameText(defaultNameVariable->ToString());
    }
}

} // namespace trovelle
