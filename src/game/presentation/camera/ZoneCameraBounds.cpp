#include "engine/Describe.hpp"
#include "game/presentation/camera/CameraBoundsProvider.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle {

/// When its zone is loaded, keeps the camera within the scenery and puts it where the visit begins.
class ZoneCameraBounds : public Component {
private:
    void Awake() override {
        const auto camera = MirelGameManager::CameraController();
        const auto scenery = Scenery::Current();
        if (camera && scenery) {
            camera->BoundsProvider()->SetBounds(scenery->Limits());
            camera->SetPosition(PlayerView::Arrival());
        }
    }

    DESCRIBED(ZoneCameraBounds);
};

DESCRIBE(ZoneCameraBounds, Component) {}

} // namespace trovelle
