/*
 * Backs the workbench's buttons with calls to the game's services, and shows what comes back in
 * the log, on the video button or in popups. Start sets that button from the present state of the
 * adverts and then listens for changes. The questions form a chain: AskToGoOn leads to
 * OpenModalDialog and that to OpenLastQuestion, each one set as the accept answer of the one
 * before. The two adaptive sounds are tied together by the ids kept in layerOne and layerTwo.
 */
#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/devtools/codes/HttpPasswordRequest.hpp"
#include "game/devtools/overlays/PointerInput.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/marketing/rating/RateMeManager.hpp"
#include "game/marketing/sharing/ShareManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/ConfirmationPopup.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/presentation/particles/ParticleController.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

// The text is copied into the callback, which may run long after the caller's string is gone. It
// has no owner, unlike the callbacks built with this.
Callback<> Logging(std::string line) {
    return Callback<>::Unowned([line] { Log::Info("{}", line); });
}

/// The caller says what the answers do.
Ref<ConfirmationPopup> Ask(const std::string& title, const std::string& message, const std::string& accept,
                           const std::string& cancel) {
    // Each question here asks for the popup by the same name, so all four texts are written anew
    // before it is pushed. Callers set the answers on the returned popup, after the push.
    const auto question = Zelt::PopUp()->GetPopup<ConfirmationPopup>("SampleQuestion");
    question->Title()->SetText(title);
    question->Message()->SetText(message);
    question->AcceptTitle()->SetText(accept);
    question->CancelTitle()->SetText(cancel);
    Zelt::PopUp()->PushNavigationItem(question);
    return question;
}

} // namespace

/// The workbench's buttons for the framework's services: adverts, sound, screens, notifications and effects.
class ManagersTest : public Component {
    void Start() override;
    void OnVideoAvailability(int available);
    void OnPasswordSuccess(const RewardResponse& reward, const std::string& code);

    void CallRateMePopup() { Zelt::RateMe()->AskForReviewNow(); }
    void TakeScreenshoot() { Zelt::Share()->TakeFullScreenshoot(); }
    void TakePortionShoot() { Zelt::Share()->TakeRectTransformScreenshoot(); }
    void TakeSecondCameraShoot() { Zelt::Share()->TakeSecondCameraScreenshoot(); }
    void ShowOfferwall() { Zelt::Ads()->ShowOfferwall(); }
    void CallNotification() {
        Zelt::Notifications()->CreateNotification(30.0, "Custom Notification 01", "Raveruvuvuraz",
                                                  "daily_notify");
    }
    void PlayBGM(const std::string& name) { PlaySound(name); }
    void StopAll() { Zelt::AudioManager()->StopMusic(); }
    void PlayAdaptiveSoundOne() {
        // Hands over the id of the other layer and keeps its own for PlayAdaptiveTwo. Pressed
        // first, it passes 0 for layerTwo; PlayAdaptiveTwo then passes the id that was stored
        // here.
        layerOne = Zelt::AudioManager()->PlayAdaptiveSound("Adaptive01", layerTwo);
    }
    void PlayAdaptiveTwo() { layerTwo = Zelt::AudioManager()->PlayAdaptiveSound("Adaptive02", layerOne); }
    void ShowVideoAd(const std::string& placement);
    void ShowInterstitial();
    void OpenSimpleAlert();
    void OpenGeneralPopup(const std::string& name) {
        MirelGameManager::MainHud()->CallModalPopupWithName(name, true);
    }
    // Yes leads on to the modal dialog; no advert is requested on this path.
    void OpenConfirmAlert() { AskToGoOn("Anuncio", "¿Quieres ver un anuncio?"); }
    // Shows the device's country as the message of the same question, so its answers also lead on
    // or back.
    void GetCountry() { AskToGoOn("Pais", engine::Device::Facts().country); }
    // Shared by OpenConfirmAlert and GetCountry, which differ just in the title and message.
    void AskToGoOn(const std::string& title, const std::string& message);
    // Reached through the accept answer of AskToGoOn, not through a registered method.
    void OpenModalDialog();
    void OpenLastQuestion();
    void LogLoginEvent() { FirebaseManager::EventLogin(); }
    void TestSpawnParticles();
    void TestPointers(bool on) { PointerInput::SetActive(on, false); }

    // Needs a text among its children, which OnVideoAvailability rewrites.
    Ref<engine::Button> videoButton;
    Ref<engine::Picture> targetSprite;

    // The ids of the adaptive sounds last played, 0 until then. StopAll does not reset them.
    uint64_t layerOne = 0;
    uint64_t layerTwo = 0;

    DESCRIBED(ManagersTest);
};

// Both references are required because the methods use them without a null check. OpenModalDialog
// and OpenLastQuestion are not listed, as they are reached through the answers of a question.
DESCRIBE(ManagersTest, Component) {
    type.Field("videoButton", &ManagersTest::videoButton).Required();
    type.Field("targetSprite", &ManagersTest::targetSprite).Required();
    type.Method("CallRateMePopup", &ManagersTest::CallRateMePopup);
    type.Method("TakeScreenshoot", &ManagersTest::TakeScreenshoot);
    type.Method("TakePortionShoot", &ManagersTest::TakePortionShoot);
    type.Method("TakeSecondCameraShoot", &ManagersTest::TakeSecondCameraShoot);
    type.Method("ShowOfferwall", &ManagersTest::ShowOfferwall);
    type.Method("CallNotification", &ManagersTest::CallNotification);
    type.Method("PlayBGM", &ManagersTest::PlayBGM);
    type.Method("StopAll", &ManagersTest::StopAll);
    type.Method("PlayAdaptiveSoundOne", &ManagersTest::PlayAdaptiveSoundOne);
    type.Method("PlayAdaptiveTwo", &ManagersTest::PlayAdaptiveTwo);
    type.Method("ShowVideoAd", &ManagersTest::ShowVideoAd);
    type.Method("ShowInterstitial", &ManagersTest::ShowInterstitial);
    type.Method("OpenSimpleAlert", &ManagersTest::OpenSimpleAlert);
    type.Method("OpenGeneralPopup", &ManagersTest::OpenGeneralPopup);
    type.Method("OpenConfirmAlert", &ManagersTest::OpenConfirmAlert);
    type.Method("GetCountry", &ManagersTest::GetCountry);
    type.Method("LogLoginEvent", &ManagersTest::LogLoginEvent);
    type.Method("TestSpawnParticles", &ManagersTest::TestSpawnParticles);
    type.Method("TestPointers", &ManagersTest::TestPointers);
}

void ManagersTest::Start() {
    // Read once by hand, because the subscription below only reports from now on. Without it the
    // button would keep its scene state until the first event.
    OnVideoAvailability(Zelt::Ads()->IsAdAvaible());
    Zelt::Ads()->onVideoAdAvaible.Add(this, &ManagersTest::OnVideoAvailability);
    HttpPasswordRequest::OnSuccessCheat->Add(this, &ManagersTest::OnPasswordSuccess);
    // Takes no part in the component's state: the callback only logs its fixed text.
    HttpPasswordRequest::OnFailCheat->Add(Logging("Password Error"));
    Log::Info("{}Play Music", Name());
}

void ManagersTest::OnVideoAvailability(int available) {
    // Any number but 0 counts as available, so 3 enables the button just as 1 does.
    videoButton->SetInteractable(available != 0);
    videoButton->GetComponentInChildren<engine::Text>()->SetText(
        engine::Format("Reward Avaible : {0}", available != 0));
}

void ManagersTest::OnPasswordSuccess(const RewardResponse& reward, const std::string& /*code*/) {
    // Only the first bundle is logged, so a reply has to hold at least one.
    const RewardResponseData& first = reward.bundles.at(0);
    Log::Info("Success : {}", first.reward_name);
    Log::Info("Quantity : {}", first.quantity);
    Log::Info("Message : {}", first.reply);
}

void ManagersTest::ShowVideoAd(const std::string& placement) {
    // The reward itself is ignored; just whether the video was watched gets logged.
    const auto onEnd = [](const PlacementReward*, bool watched) {
        Log::Info("Video Reward: {}", engine::ToText(watched));
    };
    Zelt::Ads()->ShowVideoAd({this, onEnd}, placement);
}

void ManagersTest::ShowInterstitial() {
    // The three callbacks log separate moments: loaded, rewarded and closed. The flag that comes
    // with closing is ignored.
    Zelt::Ads()->LoadInterstitial(Logging("Interstitial Loaded!"), Logging("Interstitial Reward!"),
                                  {this, [](bool) { Log::Info("Interstitial Closed!"); }});
}

void ManagersTest::OpenSimpleAlert() {
    const auto alert = MirelGameManager::MainHud()->CallModalPopupWithName("Language_popup", true);
    // The closing is logged when the popup leaves the stack, whichever way that happens. The line
    // below is logged as soon as the call has returned.
    alert->onLeftStack.Add(Logging("On Alert Closed"));
    Log::Info("On Alert Opened");
}

// Yes pushes the next dialog and does not pop this question here, while No takes one item off the
// stack.
void ManagersTest::AskToGoOn(const std::string& title, const std::string& message) {
    const auto question = Ask(title, message, "Yes", "No");
    question->SetOnAccept({this, &ManagersTest::OpenModalDialog});
    question->SetOnCancel({this, [] {
                               Log::Info("Confirmation Cancel");
                               Zelt::PopUp()->PopNavigationItem();
                           }});
}

void ManagersTest::OpenModalDialog() {
    const auto dialog = Ask("Modal Dialog",
                            "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
                            "incididunt ut labore et dolore magna aliqua. ",
                            "OK", "Back");
    dialog->SetOpenCloseCallbacks(Logging("Modal on Open"), Logging("Modal on Close"));
    // The answers go to different owners: OK continues the chain on this component, and Back calls
    // the popup controller directly to go one step back.
    dialog->SetOnAccept({this, &ManagersTest::OpenLastQuestion});
    dialog->SetOnCancel({Zelt::PopUp(), &PopupNavigationController::PopNavigationItem});
}

void ManagersTest::OpenLastQuestion() {
    const auto question = Ask("From Resources", "Item dinamicaly instantiated from resources", "OK", "Buuu");
    // One callback serves both answers, so the chain ends with every popup closed whichever is
    // chosen.
    const Callback<> closeAll(Zelt::PopUp(), &PopupNavigationController::CloseAll);
    question->SetOnAccept(closeAll);
    question->SetOnCancel(closeAll);
}

void ManagersTest::TestSpawnParticles() {
    ParticleController::Bunch bunch;
    bunch.steps = 10;
    bunch.delay = 0.05f;
    // The point is taken from this component's own node at the time of the call, so moving the
    // node in the scene moves it too.
    Zelt::ParticleController()->SpawnBunch(bunch, WorldPointOf(GetNode()), targetSprite,
                                           eParticleTarget::coins);
}

} // namespace trovelle
