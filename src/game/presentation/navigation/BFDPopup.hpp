#pragma once

#include "game/presentation/navigation/ModalWithExternalClose.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

/// The reveal of a reward or an unlock. By default it closes itself as soon as it has played.
class BFDPopup : public ModalWithExternalClose {
public:
    void OnOpenAnimationEnds() override;
    void OnCloseAnimationEnds() override;
    bool OpenAnimationEnded() const { return openAnimationEnded; }
    bool CloseAnimationEnded() const { return closeAnimationEnded; }

    void SetKeyIconCompact(Ref<engine::Picture> picture);
    void EnableAnimationLayer(int layer);
    void DisableAnimationLayer(int layer);
    void PlaySFXByName(const std::string& name);

    bool closeOnOpenAnimationEnded = true;

private:
    Ref<engine::Image> keySprite;
    bool openAnimationEnded = false;
    bool closeAnimationEnded = false;

    DESCRIBED(BFDPopup);
};

} // namespace trovelle
