/*
 * A single routine, started with the component, waits until writes are refused and then for a calm
 * moment, shows the popup, and holds until the refusal ends. Only then does it clear the shared
 * flag UnsavedProgress::told and begin again.
 */
#include "game/core/save/UnsavedWarning.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/UnsavedProgress.hpp"
#include "game/presentation/navigation/ConfirmationPopup.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/CalmMoment.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

void PopWarning() {
    if (const auto screens = Zelt::PopUp()) {
        screens->PopNavigationItem();
    }
}

} // namespace

DESCRIBE(UnsavedWarning, Component) {
    type.Field("popup", &UnsavedWarning::popup);
}

void UnsavedWarning::Start() {
    StartRoutine(Watch());
}

Task<> UnsavedWarning::Watch() {
    while (true) {
        co_await engine::Until(&UnsavedProgress::Refused);
        // Not in the middle of a purchase or a talk, nor behind the loading curtain, where it would be
        // missed.
        co_await CalmMoment();
        // The refusal may have ended during the wait for calm, so it is asked about again.
        if (UnsavedProgress::Refused() && !*UnsavedProgress::told) {
            Tell();
        }
        co_await engine::While(&UnsavedProgress::Refused);
        *UnsavedProgress::told = false;
    }
}

// Sets told before looking for the popup, so when none is found the attempt is not repeated during
// the same refusal.
void UnsavedWarning::Tell() {
    *UnsavedProgress::told = true;
    const auto screens = Zelt::PopUp();
    const auto warning = screens->GetPopup<ConfirmationPopup>(popup);
    if (!warning) {
        return;
    }
    warning->SetOnAccept({this, [] { PopWarning(); }});
    warning->SetOnCancel({this, [] { PopWarning(); }});
    screens->PushNavigationItem(warning);
}

} // namespace trovelle
