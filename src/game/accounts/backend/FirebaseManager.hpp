#pragma once

#include <array>

#include "engine/base/DateTime.hpp"
#include "engine/base/Guid.hpp"
#include "game/core/generic/Singleton.hpp"
#include "services/analytics/AnalyticsLog.hpp"

namespace services {
struct Account;
struct PushMessage;
} // namespace services

namespace trovelle {

/// The game's one way to the backend: analytics, push messages, the device's node and sign-in. None of it
/// starts for a minor.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    static bool IsEnabled();
    static bool AnalyticsInitialized();
    /// The saved flag that ends the opening tutorial.
    static engine::Guid FinishedTuto();

    /// Adds "timeStamp", "Level" and "userID". The values keep their kinds. Until analytics have started,
    /// events and properties wait in a queue.
    static void SendEvents(const std::string& eventName,
                           const services::AnalyticsParameters& parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);
    // These go out at once and as they are.
    static void SendEvent(const std::string& eventName, const std::string& parameterName, float value);
    static void EventLogin();
    static void GroupJoin(const std::string& groupName);
    void AppStartEvent();
    /// Reports that the opening tutorial is complete.
    static void FTUE();

    bool UsesMessaging() const { return usesMessaging; }
    /// The address for push messages; empty until there is one. It is never logged or shown.
    static const std::string& TokenCM();
    void GetCMToken(bool showToast);
    static void SubscribeNotification(const std::string& topic);
    static void UnsubscribeNotification(const std::string& topic);
    void OnMessageReceived(const services::PushMessage& message);
    /// The remote settings: the only preferences that the device's node may set. The game's own, such as its
    /// server or what unlocks the testers' tools, stay what this device made them.
    static constexpr std::array<std::string_view, 4> remoteSettings = {
        "config_test_string", "config_test_int", "config_test_float", "config_test_bool"};
    /// Copies the remote settings of the node's group "Firebase" into the preferences and the user
    /// properties.
    static void HandleValueChanged(const engine::Json& node);

    /// Null while signed out.
    const services::Account* User() const { return firebaseUser.get(); }
    bool IsLoggedIn() const { return User() != nullptr; }
    void SignInAnonymously();
    void SignOut();
    void DeleteAccount();
    /// Sends the mail with which the player chooses a new password.
    void ChangePass(const std::string& email);
    /// Gets the user service its token, and then raises AuthOnSignIn.
    void GetToken();
    void CallSignInCloud();
    /// A sign-in is complete that no cloud manager has heard of yet.
    bool IsWaitingCloud() const { return waitingCloud; }

    /// Someone has signed in, and then: the user service will accept them.
    Event<> OnLoginSuccess;
    static inline Global<Event<>> AuthOnSignIn;
    static inline Global<Event<>> AuthOnSignOut;
    Event<> OnLoginError;
    Event<> AuthOnSignInCancel;
    Event<> AuthOnSignInFailure;
    Event<> AuthOnCreateCancel;
    Event<> AuthOnCreateFailure;
    Event<> OnDeleteCancel;
    Event<> OnDeleteFailure;
    Event<> OnMailSent;
    Event<> OnMailSentError;
    /// The text is in `FirebaseErrorHandler::errorMessage`.
    Event<> OnFailedMSG;

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void InitializeMessaging();
    Task<> WatchDevice();

    void InitializeAuth();
    void AuthStateChanged();
    void AfterSignOut(const services::Account& formerUser);
    Task<> SigningInAnonymously();
    Task<> DeletingAccount();
    Task<> SendingResetMail(std::string email);
    Task<> GettingToken();

    bool usesMessaging = false;
    bool usesAnalytics = true;
    bool usesDatabase = false;
    std::string topic = "TestTopic";

    engine::DateTime startingAppTime;
    std::shared_ptr<const services::Account> firebaseUser;
    bool waitingCloud = false;

    DESCRIBED(FirebaseManager);
};

/// The start of analytics, and the events of the engine's own.
namespace FirebaseAnalyticsManager {

/// Sends "OnOpenApp", and then all that has waited. Nothing happens for a minor.
void InitializeAnalytics();
void SendEngineAnalitics(const std::string& eventName, const services::AnalyticsParameters& parameters = {});

} // namespace FirebaseAnalyticsManager
} // namespace trovelle
