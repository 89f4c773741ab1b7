#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace trovelle {

class CloudDifferenceManager;
class ItemDifferenceView;
class Localized;

/// What a signed-in player sees: their account, this device's save and how the cloud stands. It looks into
/// the cloud whenever it is shown.
class CloudDataView : public Component {
public:
    void Download();
    void UploadSave();
    void SignOut();
    /// Asks first.
    void RemoveAccount();

private:
    /// True, with the guest's hint shown, when the player has no account.
    bool ShowsGuestHint();
    void Awake() override;
    void OnEnable() override;

    void DeleteAccount();
    void UpdateInfo();
    void ShowStatus(std::string key, bool busy);

    Ref<CloudDifferenceManager> cloudDifferenceManager;
    /// All but the conflict screen.
    Ref<Node> overview;
    Ref<engine::Text> userID;
    Ref<Localized> status;
    Ref<engine::CanvasGroup> buttons;
    Ref<engine::Button> uploadSave;
    Ref<ItemDifferenceView> row;
    Ref<Node> content;

    DESCRIBED(CloudDataView);
};

} // namespace trovelle
