/*
 * Fills and pushes a preview popup, then reports how it ended. Show sets the content and the
 * listener before the push; OnAcceptButton writes the file, shares it and closes the sheet.
 */
#include "game/marketing/sharing/ShareSheet.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

DESCRIBE(ShareSheet, ModalWithClosePopup) {
    type.Field("preview", &ShareSheet::preview).Required();
}

void ShareSheet::Show(const std::string& text, const engine::Bitmap& picture,
                      Callback<ShareResult> onResult) {
    const auto screens = Zelt::PopUp();
    const auto sheet = screens->GetPopup<ShareSheet>();
    sheet->text = text;
    sheet->message->SetText(text);
    sheet->picture = engine::Picture::Create(picture);
    sheet->preview->SetPicture(sheet->picture);
    sheet->SetonClose({screens, &PopupNavigationController::PopNavigationItem});
    // Reports on leaving the stack, so accepting and closing share one path. The result stays
    // NotShared unless OnAcceptButton changes it.
    sheet->onLeftStack.Add(sheet, [sheet, onResult] { onResult(sheet->result); });
    screens->PushNavigationItem(sheet);
}

void ShareSheet::OnAcceptButton() {
    const auto file = engine::Device::DataFolder() / "shared" / "Image.png";
    // If writing fails the sheet stays open, and the player can try again.
    if (!engine::WriteFile(file, picture->ReadPixels().EncodePng())) {
        engine::Dialogs::Toast(Localization::Get("Share_Failed"));
        return;
    }
    engine::Device::Share("", text, {file});
    engine::Dialogs::Toast(Localization::Get("Share_Done"));
    // Set before closing, because the listener added in Show reads it as the sheet leaves.
    result = ShareResult::Shared;
    onCloseButton();
}

void ShareSheet::OnDestroy() {
    // The sheet created this picture and must release it; it is empty if Show never ran.
    if (picture) {
        picture->Release();
    }
    ModalWithClosePopup::OnDestroy();
}

} // namespace trovelle
