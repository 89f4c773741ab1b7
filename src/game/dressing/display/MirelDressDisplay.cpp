/*
 * Sends single dresses to the inherited drawing and outfits to SetDisplay, so that one of the two
 * shows at a time. ApplyDressing also restores the node's first position and scale and then lets
 * the dress's icon offset move it. ApplyDressWithMask shares Draw but leaves the node where it is.
 */
#include "game/dressing/display/MirelDressDisplay.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/dressing/data/DressProfileData.hpp"
#include "game/dressing/rules/DressRules.hpp"

namespace trovelle {
namespace {

void ConfineToMask(const std::vector<Ref<engine::SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers) {
        renderer->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    }
}

} // namespace

DESCRIBE(MirelDressDisplay, DressDisplay) {
    type.Field("SetDisplay", &MirelDressDisplay::SetDisplay);
    type.Field("manequiSprites", &MirelDressDisplay::manequiSprites);
}

void MirelDressDisplay::Awake() {
    RememberPlace();
}

void MirelDressDisplay::RememberPlace() {
    // Only the first call records the place, so an offset applied later is never taken for the
    // original.
    if (!std::exchange(init, true)) {
        initialPosition = GetNode().LocalPosition();
        initialScale = GetNode().LocalScale();
    }
}

void MirelDressDisplay::ApplyDressing(Ref<DressData> dress) {
    RememberPlace();
    // Without this reset, a dress that has no offset would keep that of the dress before it.
    GetNode().SetLocalPosition(initialPosition);
    GetNode().SetLocalScale(initialScale);
    if (!Draw(dress)) {
        return;
    }
    DressZoneTarget icon("ParentIcon", "ParentIcon");
    icon.gameObjects = {GetNode()};
    for (DressRuleIconOffset* offset : dress->GetRuleByType<DressRuleIconOffset>()) {
        // The offset rule does nothing unless this flag is up, so it is raised just for the one
        // node it is meant to move.
        offset->isDisplay = true;
        offset->LoadRule(icon);
        offset->isDisplay = false;
    }
}

void MirelDressDisplay::ApplyDressWithMask(Ref<DressData> dress, bool visibleInsideMask) {
    if (visibleInsideMask) {
        Log::Info("SHOW INSIDE MASK");
        ConfineToMask(manequiSprites);
    }
    if (visibleInsideMask && !dress->IsSet()) {
        dress->ForEachRule(
            Targets(), [](auto&, const DressZoneTarget& target) { ConfineToMask(target.SpritesRenderer()); });
    }
    Draw(dress);
}

bool MirelDressDisplay::Draw(Ref<DressData> dress) {
    if (SetDisplay) {
        SetDisplay->SetActive(dress->IsSet());
    }
    if (!dress->IsSet()) {
        // The qualified call avoids the override, which would come straight back to Draw.
        DressDisplay::ApplyDressing(dress);
        return true;
    }
    HideGroups();
    if (SetDisplay) {
        SetDisplay->ApplyDressing(dress);
    }
    return bool(SetDisplay);
}

void MirelDressDisplay::SetRule(DressData& dress) {
    std::ranges::for_each(Targets(), &DressZoneTarget::GetComponents);
    dress.CaptureRules(*myProfile, Targets());
}

void MirelDressDisplay::ApplyTestingDataByDress(Ref<DressData> dress) {
    testDress = dress;
    ApplyTestingData();
}

} // namespace trovelle
