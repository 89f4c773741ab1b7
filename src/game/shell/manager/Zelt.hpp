#pragma once

#include "game/Common.hpp"

namespace trovelle {

class CameraDrag;
class CheatsManager;
class FirebaseManager;
class NTimeManager;
class NotificationManager;
class ParticleController;
class PopupNavigationController;
class RateMeManager;
class ShareManager;
class ToolAdsManager;
class ToolAudioManager;
class TransitionController;

/// The way to the framework's services. It sets them up when the scene starts, and writes the save at once
/// when the application quits or goes to the background.
class Zelt : public Component {
public:
    static Ref<Zelt> Instance();

    // Each is empty while the loaded scenes hold no such service.
    static Ref<NotificationManager> Notifications();
    static Ref<RateMeManager> RateMe();
    static Ref<ShareManager> Share();
    static Ref<trovelle::CheatsManager> CheatsManager();
    static Ref<ToolAudioManager> AudioManager();
    static Ref<ToolAdsManager> Ads();
    static Ref<PopupNavigationController> PopUp();
    static Ref<FirebaseManager> Firebase();
    static Ref<TransitionController> Transitions();
    static Ref<trovelle::ParticleController> ParticleController();
    static Ref<NTimeManager> TimeManager();
    static Ref<trovelle::CameraDrag> CameraDrag();

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    DESCRIBED(Zelt);
};

} // namespace trovelle
