#include "engine/Describe.hpp"
#include "game/presentation/camera/CameraBoundsProvider.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/world/Scenery.hpp"

namespace trovelle {

/// When its zone is loaded, keeps the camera within the scenery and puts it where the visit begins.
class ZoneCameraBounds : public Component {
private:
    void Awake() override {
        const auto camera = MirelGameManager::CameraController();
        const auto scenery = Scenery::Current();
        if (camera && scenery) {
            camera->BoundsProvider()->SetBounds(scenery->Limits());
            camera->SetPosition(FirstView(*scenery));
        }
    }

    static Vec2 FirstView(const Scenery& scenery) {
        // From a room's front corner to the middle of its picture.
        constexpr Vec2 roomMiddle(0, 2);
        if (scenery.HasAnchor("camera")) {
            return scenery.Anchor("camera");
        }
        for (const char* room : {"room1", "compact"}) {
            if (scenery.HasAnchor(room)) {
                return scenery.Anchor(room) + roomMiddle;
            }
        }
        return scenery.Limits().Center();
    }

    DESCRIBED(ZoneCameraBounds);
};

DESCRIBE(ZoneCameraBounds, Component) {}

} // namespace trovelle
