#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

/// Something in the world that gets a marker at the screen's edge while it is out of view.
class MarkerInWorldTarget : public Component {
private:
    void Start() override;

    std::string name;
    Ref<engine::Picture> spriteHUD;

    DESCRIBED(MarkerInWorldTarget);
};

/// One such marker. It goes when its target does.
class MarkerTargetUI : public Component {
public:
    void Bind(Ref<MarkerInWorldTarget> target, std::string text, Ref<engine::Picture> picture);

private:
    void Update() override;
    void OnScreenRepositionMarker(Vec2 viewportPoint);
    void OffScreenRepositionMarker(Vec2 viewportPoint);
    Vec2 HudSize() const;

    Ref<engine::Text> nameMarker;
    Ref<engine::Image> imagePrefab;
    Ref<engine::Image> backImagePrefab;
    float posMarkerX = 0.5f;
    float posMarkerY = 0.5f;
    Ref<MarkerInWorldTarget> linkedTarget;
    std::string MarkerText;

    DESCRIBED(MarkerTargetUI);
};

/// Makes the markers.
class MarkerManager : public Component {
public:
    static Ref<MarkerManager> Instance();

    void AddMarker(Ref<MarkerInWorldTarget> target, const std::string& text, Ref<engine::Picture> picture);

private:
    void Awake() override;

    Ref<MarkerTargetUI> markerPrefab;
    Ref<Node> markerRoot;

    DESCRIBED(MarkerManager);
};

} // namespace trovelle
