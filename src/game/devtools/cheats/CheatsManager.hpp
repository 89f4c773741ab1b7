#pragma once

#include <map>
#include <optional>

#include "game/devtools/snapshots/SnapShot.hpp"
#include "game/shell/manager/ZeltToolManager.hpp"

namespace engine {
class Button;
} // namespace engine

namespace trovelle {

/// The testers' way in: it applies and counts cheats, shows the QA button, keeps the snapshots of the save,
/// and talks to the cheats service.
class CheatsManager : public ZeltToolManager {
public:
    using Counts = std::map<std::string, int>;

    /// Holds the id of the one device that shows the QA button.
    static constexpr std::string_view qaMenuKey = "QA_MENU";
    /// While this cheat has been redeemed, the snapshot tools are unlocked.
    static constexpr const char* unlockCheat = "ñunlockmenu";

    /// What the QA menu's result line should show.
    static inline Global<Event<const std::string&>> OnResultNotifyCheatSystem;

    void Init() override;
    void ShowButtonInMenu();
    void HideButtonMenu();
    void OpenQaMenu();

    /// A text that is unsound, or lacks a parameter, gets a message and changes nothing. One with a name is
    /// counted.
    static void RedeemJSONCheats(const std::string& text, const std::string& cheatName = {});
    void AddCheatUses(const std::string& name);
    static int GetCheatUses(const std::string& name);
    static Counts Cheats();
    /// Whether the cheats service knows this device. Only then may it push cheats.
    static bool IsDeviceRegistered();
    static bool CheckRegisteredTester() { return GetCheatUses(unlockCheat) > 0 && IsDeviceRegistered(); }
    /// The comma-separated fields without the blanks around them.
    static std::string CleanParameters(std::string_view parameters);
    static void TriggerResultNotification(const std::string& message);
    /// Tells the tester what went wrong: in a toast, in the result line and in the log, as a line.
    static void Complain(const std::string& message);
    /// At most a line of the text, cut with an ellipsis.
    static std::string AsALine(std::string_view message);

    // The cheats service (CheatsService.cpp).
    static std::string Domain();
    static void RegisterTester(const std::string& userName, bool skipTokenCheck = false);
    static void VerifyMe(const std::string& key, Callback<> onSuccess = {}, Callback<> onError = {});
    static void UploadMacro(const std::string& name, const std::string& description, const std::string& macro,
                            engine::DateTime creationTime, Callback<int> onSuccess);
    /// The callback gets the macro's text.
    static void DownloadMacro(int id, Callback<const std::string&> onSuccess);

    // Snapshots (snapshots/Snapshots.cpp).
    static inline Global<bool> disableSnapShotsTimer;
    static inline Global<Event<>> OnSnapshotCreated;
    /// With the id that the service gave it.
    static inline Global<Event<int>> OnUploadSetSuccess;
    static inline Global<Event<>> OnUploadSetFail;
    static inline Global<Event<>> OnUpdateSetSuccess;
    static inline Global<Event<>> OnUpdateSetFail;
    static inline Global<Event<>> OnDownloadSetSuccess;
    static inline Global<Event<>> OnDownloadSetFail;

    /// Seconds between automatic snapshots; 0 for none.
    static int TimeToSnapshot();
    static void SetTimeToSnapshot(int seconds);
    /// Null while the tools are locked, or when the file cannot be written.
    static SnapShotPtr MakeSnapshot(TypeSH kind);
    static void SaveDB();
    /// Of those that count towards the limit.
    static int GetSnapshotsCount();
    static std::vector<SnapShotPtr> GetAllSnapShots();
    /// Sets the save and the clock back, and restarts the game. The first restore keeps the present.
    static void RestoreSnapshot(SnapShotPtr snapshot);
    static void RestoreSnapshot(const std::string& file);
    static void RemoveSnapshot(SnapShotPtr snapshot);
    static void UploadSnapshot(SnapShotPtr snapshot);
    static void DownloadSnapshot(const std::string& id);
    /// Takes in the saves that were dropped into SnapShotsToAdd.
    static void AnalizePublicSnapshotsFolder();

private:
    void UnlockSnapshots();
    Task<> SaveSnapshot(TypeSH kind);

    Ref<Node> MenuToShow;
    Ref<engine::Button> buttonTemplate;

    Ref<engine::Button> menu;

    DESCRIBED(CheatsManager);
};

} // namespace trovelle
