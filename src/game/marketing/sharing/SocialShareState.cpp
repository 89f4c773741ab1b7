/*
 * Opens the share sheet for its callers and keeps a separate on/off preference for sharing, which
 * ShareMedia does not consult.
 */
#include "game/marketing/sharing/SocialShareState.hpp"

#include "engine/device/Preferences.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/marketing/sharing/ShareSheet.hpp"

namespace trovelle::SocialShareState {
namespace {

constexpr std::string_view enabledKey = "SOCIAL_SHARE_ENABLED";

} // namespace

void ShareMedia(const std::string& message, const engine::Bitmap& picture, Ref<engine::CanvasGroup> hideAtEnd,
                Callback<ShareResult> onResult) {
    Log::Info("ShareMedia");
    // Captures by value, since the sheet closes long after this call has returned. The group is
    // hidden before the caller hears the result, whether or not anything was shared.
    ShareSheet::Show(message, picture, Callback<ShareResult>::Unowned([=](ShareResult result) {
                         if (hideAtEnd) {
                             hideAtEnd->SetAlpha(0);
                             hideAtEnd->SetInteractable(false);
                         }
                         onResult(result);
                     }));
}

bool socialShareEnabled() {
    // The first read stores "off", so sharing counts as disabled until something enables it.
    if (!engine::Preferences::HasKey(enabledKey)) {
        SetSocialShareEnabled(false);
    }
    return engine::Preferences::GetInt(enabledKey) == 1;
}

void SetSocialShareEnabled(bool enabled) {
    engine::Preferences::SetInt(enabledKey, enabled ? 1 : 0);
}

} // namespace trovelle::SocialShareState
