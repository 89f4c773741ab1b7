#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace engine {
class Animator;
class Picture;
class SpriteRenderer;
} // namespace engine

namespace trovelle {

class MissingObjectController;

/// Something that lies around a lost thing to draw the eye. Tapped, it pops and vanishes.
class DecoyNormal : public Component, public engine::IPointerClickHandler {
public:
    void InitSpriteDecoy(Ref<engine::Picture> picture);
    /// The point that it stands on was taken from this hiding spot, and is freed when it goes.
    void HoldPoint(const std::string& spot, Vec3 point);
    /// Takes it out of the world at once.
    void Withdraw();
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    /// It has popped, and begins to shrink.
    virtual void OnOpened() {}

    Ref<engine::Animator> anim;
    bool isDestroying = false;

private:
    Task<> DestroyObjectAsync();

    std::string clickParticle;
    Ref<Node> visualsContainer;
    Ref<engine::SpriteRenderer> decoySprite;

    /// Empty while it holds no point.
    std::string spotId;
    Vec3 heldPoint{0};

    DESCRIBED(DecoyNormal);
};

/// A decoy under which a pet may be hiding. The one that is its host stirs now and then.
class DecoyWithHiddenPet : public DecoyNormal {
public:
    /// It goes when the pet is found.
    void ConfigureDecoy(Ref<MissingObjectController> pet, bool isHost);

private:
    void OnOpened() override;
    Task<> HosCycle();

    /// Seconds between two hints.
    float hostTimeAnim = 15;

    /// Empty unless it is the host.
    Ref<MissingObjectController> hiddenPet;

    DESCRIBED(DecoyWithHiddenPet);
};

/// The pictures from which the decoys of one search are drawn.
class DecoySpriteLoader : public DataAsset {
public:
    /// Those of the asset at this path; none when there is no such asset.
    static std::vector<Ref<engine::Picture>> LoadFromResources(const std::string& path);

private:
    std::vector<Ref<engine::Picture>> pictures;

    DESCRIBED(DecoySpriteLoader);
};

} // namespace trovelle
