/*
 * Hands out the framework's services through OneInScene. The first call for a type searches the
 * loaded scenes, inactive objects included, and later calls reuse the result until it has gone. An
 * empty result is not final, since the next call searches again and can find a service that a
 * later scene brought in. Callers have to test for empty, as Zelt::Start does.
 */
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/marketing/rating/RateMeManager.hpp"
#include "game/marketing/sharing/ShareManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/zones/CameraDrag.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/presentation/particles/ParticleController.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

Ref<Zelt> Zelt::Instance() {
    return OneInScene<Zelt>();
}

Ref<NotificationManager> Zelt::Notifications() {
    return OneInScene<NotificationManager>();
}

Ref<RateMeManager> Zelt::RateMe() {
    return OneInScene<RateMeManager>();
}

Ref<ShareManager> Zelt::Share() {
    return OneInScene<ShareManager>();
}

Ref<CheatsManager> Zelt::CheatsManager() {
    // Within Zelt's scope the plain name means this accessor, so the type needs its namespace; the
    // return type stands before that scope begins and does without.
    return OneInScene<trovelle::CheatsManager>();
}

Ref<ToolAudioManager> Zelt::AudioManager() {
    return OneInScene<ToolAudioManager>();
}

Ref<ToolAdsManager> Zelt::Ads() {
    return OneInScene<ToolAdsManager>();
}

Ref<PopupNavigationController> Zelt::PopUp() {
    return OneInScene<PopupNavigationController>();
}

Ref<FirebaseManager> Zelt::Firebase() {
    return OneInScene<FirebaseManager>();
}

Ref<ParticleController> Zelt::ParticleController() {
    return OneInScene<trovelle::ParticleController>();
}

Ref<NTimeManager> Zelt::TimeManager() {
    return OneInScene<NTimeManager>();
}

Ref<CameraDrag> Zelt::CameraDrag() {
    return OneInScene<trovelle::CameraDrag>();
}

} // namespace trovelle
