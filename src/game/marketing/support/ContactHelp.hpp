#pragma once

#include "game/Common.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

/// What a support mail is about.
NAMED_ENUM(EInquiryHelp, None, Bug, Purchase, Suggestion, Other);

/// Opens the player's mail app with a message to support that describes the device.
class ContactHelp : public Component {
public:
    /// The device's identifier without its dashes, in a fixed shuffled order.
    static std::string SupportId(std::string deviceId);
    static std::string MyEscapeURL(std::string_view text);

    void SetInquiry(int kind) { inquiry = static_cast<EInquiryHelp>(kind); }
    /// A minor is first told that this leaves the game.
    void SendEmail();
    void ShowOutAppPopup();
    void SendMailTo() const;

private:
    void Start() override;
    void OnEnable() override;
    const std::string& Recipient() const;
    std::string Subject() const;
    static std::string Body();

    Ref<engine::Text> supportIdText;
    Ref<engine::Text> versionText;
    Ref<engine::Text> mailTitle;
    std::string address;
    std::string addressForMinors;
    /// A template with an OutAppMessage or an OutOfAppPopup. Without one, nobody is warned.
    Ref<Node> warningTemplate;
    std::string warningTitleKey;
    std::string warningMessageKey;

    Ref<Node> warning;
    EInquiryHelp inquiry = EInquiryHelp::None;

    DESCRIBED(ContactHelp);
};

} // namespace trovelle
