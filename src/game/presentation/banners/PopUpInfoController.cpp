#include "game/presentation/banners/PopUpInfoController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(PopUpInfoController, Component) {
    type.Field("textLabel", &PopUpInfoController::textLabel).Required();
    type.Field("closeButton", &PopUpInfoController::closeButton);
    type.Field("icon", &PopUpInfoController::icon);
    type.Field("sprites", &PopUpInfoController::sprites);
    type.Method("HidePopup", &PopUpInfoController::HidePopup);
}

void PopUpInfoController::Validate(engine::Problems& problems) const {
    if (icon && sprites.size() <= static_cast<size_t>(TypeInfo::DailyQuestsComplete)) {
        problems.Add("A banner needs a picture for each kind of notice");
    }
}

void PopUpInfoController::Show(const std::string& text, Callback<> onClose, bool autoHide, float seconds,
                               bool useVerbalis) {
    ShowPopup(text, nullptr, std::move(onClose), autoHide, seconds, useVerbalis);
}

void PopUpInfoController::ShowPopup(const std::string& text, Ref<engine::Picture> picture,
                                    Callback<> /*onClose*/, bool autoHide, float seconds, bool useVerbalis) {
    if (isEnabled) {
        return;
    }
    SetUp(true);
    if (icon) {
        icon->SetPicture(picture);
        icon->SetActive(bool(picture));
    }
    textLabel->SetText(ParseText(text, useVerbalis));
    if (autoHide) {
        StartRoutine(WaitToClose(seconds));
    }
}

void PopUpInfoController::ShowPopUpSpriteIndex(const std::string& text, TypeInfo kind, float seconds) {
    if (isEnabled) {
        Log::Info("Not enabled");
        return;
    }
    Log::Info("SHOW INFO NOTE {}", text);
    const auto picture = icon ? sprites.at(static_cast<size_t>(kind)) : nullptr;
    Log::Info("{}", picture ? "NO ES NULL" : "IS NULL");
    ShowPopup(text, picture, {}, true, seconds, Localization::KeyExist(text));
}

void PopUpInfoController::HidePopup() {
    if (isEnabled) {
        SetUp(false);
    }
    if (closeButton) {
        closeButton->onClick.Clear();
    }
}

Task<> PopUpInfoController::WaitToClose(float seconds) {
    co_await engine::Seconds(seconds);
    HidePopup();
}

void PopUpInfoController::SetUp(bool up) {
    isEnabled = up;
    StopAllRoutines();
    ClearText();
    if (up) {
        SetFront();
    }
    if (closeButton) {
        closeButton->SetActive(up);
    }
    const auto group = GetComponent<engine::CanvasGroup>();
    group->SetInteractable(up);
    group->SetBlocksRaycasts(up);
    GetComponent<engine::Animator>()->SetBool("Enabled", up);
}

void PopUpInfoController::ClearText() {
    textLabel->SetText("");
}

std::string PopUpInfoController::ParseText(const std::string& text, bool useVerbalis) {
    return useVerbalis ? Localization::Get(text) : text;
}

} // namespace trovelle
