#pragma once

#include "game/Common.hpp"

namespace trovelle {

class PictureCameraController;
class SystemPicture;

/// Joins the photo mode to the HUD: the HUD makes way while the overlay is up, and comes back when it closes,
/// with a word and the flash when a picture has been kept.
class PictureCameraHud : public Component {
public:
    /// Opens the overlay over the town or the room in view.
    void OpenCamera();

private:
    void Start() override;
    void GiveHudBack();
    void Kept(const SystemPicture& picture);

    Ref<PictureCameraController> controller;
    /// The banner's text, a key.
    std::string keptText = "Photo_Kept";

    DESCRIBED(PictureCameraHud);
};

} // namespace trovelle
