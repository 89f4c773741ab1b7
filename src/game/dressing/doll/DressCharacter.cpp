/*
 * Puts dresses on a character by running their rules over its profile's zones. Dresses go on
 * through LoadRule, where the current set keeps off the single dresses it overlaps. The worn list
 * is kept apart from that: it is what gets saved, and what RemoveSet draws on to dress the zones
 * that an old set leaves. Init finds the zones and poses once, and the methods that need them call
 * it first.
 */
#include "game/dressing/doll/DressCharacter.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/doll/Doll.hpp"

namespace trovelle {

DESCRIBE(DressCharacter, Component) {
    type.Field("PersonalizationGUID", &DressCharacter::PersonalizationGUID);
    type.Field("personalization", &DressCharacter::personalization);
    type.Field("characterExclussions", &DressCharacter::characterExclussions);
    type.Field("currentProfileData", &DressCharacter::currentProfileData);
    type.Field("maskExclusion", &DressCharacter::maskExclusion);
    type.Method("LoadRule", &DressCharacter::LoadRule);
    type.Method("LoadVisualData", &DressCharacter::LoadVisualData);
    type.Method("SetOrientation", &DressCharacter::SetOrientation);
    type.Method("SetPosse", &DressCharacter::SetPosse);
}

void DressCharacter::CharacterPoses::Initialize(Node& character) {
    front = character.Find("Front");
    back = character.Find("Back");
    poses.clear();
    for (const CharacterPose pose : {CharacterPose::Sit, CharacterPose::Stand}) {
        poses.push_back({pose, DressZoneTarget::FindParts(character, engine::EnumName(pose))});
        // The character's own name, such as "Standing", does not make all of it a part of one pose.
        std::erase(poses.back().gameObjects, Ref<Node>(character));
    }
}

// The result points into poses, so it lasts only until Initialize runs again. A pose without an
// entry, such as None, gives null.
auto DressCharacter::CharacterPoses::GetPoseByCharacterPose(CharacterPose pose) const -> const Pose* {
    const auto found = std::ranges::find(poses, pose, &Pose::characterPose);
    return found == poses.end() ? nullptr : &*found;
}

void DressCharacter::Awake() {
    Init();
}

void DressCharacter::Init() {
    if (std::exchange(initialized, true)) {
        return;
    }
    // A profile that was given earlier is kept, and its zones are built again here.
    SetCurrentProfileData(CurrentProfileData());
    poses.Initialize(GetNode());
    originalScale = GetNode().LocalScale();
}

Ref<DressProfileData> DressCharacter::CurrentProfileData() {
    if (!currentProfileData) {
        const auto profiles = DressDatabase::Profiles();
        currentProfileData = profiles.empty() ? nullptr : profiles.front();
    }
    return currentProfileData;
}

// Zones belong to a profile, so the two change together. Without a profile there are no zones, and
// rules have nothing to change.
void DressCharacter::SetCurrentProfileData(Ref<DressProfileData> profile) {
    currentProfileData = profile;
    dressTarget = profile ? profile->MakeTargets(GetNode()) : std::vector<DressZoneTarget>();
}

const DressCharacter::CharacterPoses& DressCharacter::Poses() {
    Init();
    return poses;
}

const std::vector<DressZoneTarget>& DressCharacter::DressZoneTargets() {
    Init();
    return dressTarget;
}

void DressCharacter::InitComponenets() {
    Init();
    std::ranges::for_each(dressTarget, &DressZoneTarget::GetComponents);
}

bool DressCharacter::IsCoveredBySet(const DressData& dress) const {
    return !dress.IsSet() && previousSet && previousSet->Overlaps(dress);
}

void DressCharacter::LoadRule(Ref<DressData> dress) {
    if (!dress || IsCoveredBySet(*dress)) {
        return;
    }
    InitComponenets();
    if (dress->IsSet()) {
        // The old set must come off before the new rules run, because its UnloadRule would
        // otherwise clear sprites that the new set had just put on.
        RemoveSet(previousSet, dress);
    }
    // One shared bit refuses the whole dress: with a maskExclusion of 4, a dress with mask 6 stays
    // off.
    if ((maskExclusion & dress->TargetMask()) != 0) {
        Log::Info("{}", maskExclusion);
        Log::Info("{}", dress->TargetMask());
        return;
    }
    dress->ForEachRule(dressTarget, &DressRule::LoadRule);
    CheckExclussions(dress->ExcludeMask(), dress->TargetMask());
}

void DressCharacter::RemoveSet(Ref<DressData> oldSet, Ref<DressData> newSet) {
    // The new set is recorded before the reloads below, so that LoadRule tests each dress against
    // it and keeps off those it covers as well.
    previousSet = newSet;
    if (!oldSet) {
        return;
    }
    oldSet->ForEachRule(dressTarget, &DressRule::UnloadRule);
    // An exclude mask of 0 withdraws the old set from every exclusion.
    CheckExclussions(0, oldSet->TargetMask());
    if (oldSet->TargetMask() == 0) {
        return;
    }
    Log::Info("Start Removing Set and Reload Previous {}", dressPersonalization.size());
    // Sets are skipped, so LoadRule cannot lead back into this method, and it leaves the worn list
    // alone while the loop walks it.
    for (const Ref<DressData> worn : dressPersonalization) {
        if (!worn->IsSet() && worn->Overlaps(*oldSet)) {
            LoadRule(worn);
            Log::Info("ReloadDress {}", worn->DataName());
        }
    }
}

void DressCharacter::CheckExclussions(int excludeMask, int targetMask) {
    for (size_t index = 0; index < characterExclussions.size(); ++index) {
        // An entry's index is its bit, so reordering characterExclussions changes what dresses
        // hide. A mask of 5 excludes entries 0 and 2. The others are told false, which withdraws
        // what an earlier dress with this target mask had excluded.
        characterExclussions[index].ExecuteExclussion(targetMask, (excludeMask >> index & 1) != 0);
    }
}

void DressCharacter::LoadVisualData(Ref<DressVisualData> look) {
    // These dresses do not join the worn list, so they are not saved with the look.
    for (const Ref<DressData> dress : look->DressDatas()) {
        LoadRule(dress);
    }
    LoadPersonalization();
}

void DressCharacter::AddDressPersonalization(Ref<DressData> dress) {
    if (dress->IsSet() ? dress == previousSet : std::ranges::count(dressPersonalization, dress) > 0) {
        return;
    }
    if (dress->IsSet()) {
        // Other sets leave the list whatever their masks, since the comparison below would miss
        // one with a different mask.
        std::erase_if(dressPersonalization, [](Ref<DressData> worn) { return worn->IsSet(); });
    }
    LoadRule(dress);
    // Whole masks are compared, not shared bits: a dress with mask 2 replaces another with mask 2,
    // but one with mask 6 stays listed.
    std::erase_if(dressPersonalization,
                  [&](Ref<DressData> worn) { return worn->TargetMask() == dress->TargetMask(); });
    // A single dress is listed even if the current set kept it off, so that RemoveSet can put it
    // on once another set takes over.
    dressPersonalization.push_back(dress);
}

void DressCharacter::SetRule(DressData& dress) {
    InitComponenets();
    dress.CaptureRules(*CurrentProfileData(), dressTarget);
}

bool DressCharacter::KeepsSavedLook() const {
    return personalization && PersonalizationGUID;
}

void DressCharacter::LoadPersonalization() {
    if (!KeepsSavedLook()) {
        return;
    }
    LoadPersonalization(PersonalizationGUID.Load());
    // Without a profile the list is empty, so the loop body can count on currentProfileData.
    for (const Ref<DressData> dress : dressPersonalization) {
        Log::Info("LOAD PERSONALIZATION WITH {} {}", dress->DataName(), currentProfileData->DataName());
    }
    if (PersonalizationGUID.ToString().empty()) {
        SavePersonalization();
    }
}

void DressCharacter::LoadPersonalization(const DressVisualPersonalization& look) {
    dressPersonalization.clear();
    const Ref<DressProfileData> profile = CurrentProfileData();
    if (!profile) {
        return;
    }
    // Each dress is worn once, as the wardrobe wears it, however often the look names it: each time it is put
    // on, every zone is looked at again.
    for (const Ref<DressData> dress : profile->GetDressDatasBySavedIDs(look.DressDatas_ID)) {
        LoadRule(dress);
        dressPersonalization.push_back(dress);
    }
}

void DressCharacter::SavePersonalization() {
    if (KeepsSavedLook()) {
        PersonalizationGUID.Save(GetCurrentPersonalization());
    }
}

DressVisualPersonalization DressCharacter::GetCurrentPersonalization() const {
    DressVisualPersonalization look;
    for (const Ref<DressData> dress : dressPersonalization) {
        look.DressDatas_ID.push_back(dress->FullID());
    }
    return look;
}

void DressCharacter::SetOrientation(Orientation orientation, bool rotate) {
    Init();
    // A character whose scale was zero when Init ran would stay at zero through the multiplication
    // below, so its scale is read again.
    if (originalScale == Vec3(0)) {
        originalScale = GetNode().LocalScale();
    }
    if (!poses.front || !poses.back) {
        Log::Error("The {} of {} is not assigned. Assign it to avoid future bugs.",
                   poses.front ? "Back Set" : "Front Set", Name());
        return;
    }
    isTurnedAway = orientation == Orientation::BackRight || orientation == Orientation::BackLeft;
    poses.front->SetActive(!isTurnedAway);
    poses.back->SetActive(isTurnedAway);
    // The doll poses only the view that shows.
    if (const auto doll = GetComponent<Doll>()) {
        doll->PoseShownViews();
    }
    if (rotate) {
        // The front view faces right and the back view left, so these two orientations need the
        // flip. Multiplying the original scale, not the present one, keeps a repeated call from
        // flipping it back.
        const bool mirrored = orientation == Orientation::BackRight || orientation == Orientation::FrontLeft;
        GetNode().SetLocalScale(originalScale * Vec3(mirrored ? -1 : 1, 1, 1));
    }
}

void DressCharacter::SetPosse(CharacterPose pose) {
    // None matches neither entry, so it hides the parts of both poses.
    for (const CharacterPoses::Pose& entry : Poses().poses) {
        for (const Ref<Node> part : entry.gameObjects) {
            part->SetActive(entry.characterPose == pose);
        }
    }
}

} // namespace trovelle
