#pragma once

#include "engine/render/Polygon.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Camera;

/// Where the game wants the view to be: its node's position, and a lens size.
class VirtualCamera : public Component {
public:
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }

private:
    float size = 5;

    DESCRIBED(VirtualCamera);
};

/// Beside a VirtualCamera, and while enabled, keeps the view within the convex hull of a shape.
/// A view too large for the shape stays as far inside as it can. Nothing is cached between frames.
class CameraConfiner : public Component {
public:
    Ref<PolygonShape> Shape() const { return shape; }
    void SetShape(Ref<PolygonShape> value) { shape = value; }

    /// The allowed centre nearest to the wanted one.
    Vec2 Confine(Vec2 wanted, Vec2 halfView) const;

private:
    Ref<PolygonShape> shape;

    DESCRIBED(CameraConfiner);
};

/// Moves the Camera beside it to the virtual camera's confined pose, after every frame's late updates.
class CameraBrain : public Component {
public:
    Ref<Camera> OutputCamera() const;
    /// Does it at once.
    void Follow();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The scene's first, unless one is given.
    Ref<VirtualCamera> target;

    DESCRIBED(CameraBrain);
};

} // namespace engine
