/*
 * Shows the player's support ID and opens a prepared support mail. SendEmail branches on
 * CCPA::isMinor: adults go straight to SendMailTo, while minors first pass through a warning that
 * receives the sending as a callback. Recipient, Subject and Body supply the parts of the mail.
 */
#include "game/marketing/support/ContactHelp.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/AppInfo.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/support/OutAppMessage.hpp"
#include "game/shell/localization/LanguageDetect.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/time/TimeTravelerController.hpp"

namespace trovelle {

DESCRIBE(ContactHelp, Component) {
    type.Field("supportIdText", &ContactHelp::supportIdText).Required();
    type.Field("versionText", &ContactHelp::versionText);
    type.Field("mailTitle", &ContactHelp::mailTitle).Required();
    type.Field("address", &ContactHelp::address).Required();
    type.Field("addressForMinors", &ContactHelp::addressForMinors).Required();
    type.Field("warningTemplate", &ContactHelp::warningTemplate);
    type.Field("warningTitleKey", &ContactHelp::warningTitleKey).Names(engine::AssetKind::Text);
    type.Field("warningMessageKey", &ContactHelp::warningMessageKey).Names(engine::AssetKind::Text);
    type.Method("SetInquiry", &ContactHelp::SetInquiry);
    type.Method("SendEmail", &ContactHelp::SendEmail);
}

// Takes one character out per step, at the step number modulo the remaining length, and drops
// dashes. "ab-cd" gives a, then the dash, then d, c and b: "adcb". The order is fixed, so one
// device ID yields the same support ID each time.
std::string ContactHelp::SupportId(std::string deviceId) {
    std::string id;
    for (size_t step = 0; !deviceId.empty(); ++step) {
        const size_t position = step % deviceId.size();
        if (deviceId[position] != '-') {
            id += deviceId[position];
        }
        deviceId.erase(position, 1);
    }
    return id;
}

std::string ContactHelp::MyEscapeURL(std::string_view text) {
    return engine::UrlEncode(text);
}

void ContactHelp::Start() {
    supportIdText->SetText("ID: " + SupportId(engine::Device::Facts().uniqueId));
    if (versionText) {
        versionText->SetText(AppInfo::Version());
    }
}

void ContactHelp::OnEnable() {
    // Done on each enable and not once in Start, because the address depends on whether the player
    // is a minor.
    mailTitle->SetText(Recipient());
}

void ContactHelp::SendEmail() {
    if (CCPA::isMinor()) {
        ShowOutAppPopup();
    } else {
        SendMailTo();
    }
}

void ContactHelp::ShowOutAppPopup() {
    // Made once and kept for later taps. Without a message key no warning is made, whichever kind
    // the template is.
    if (!warning && warningTemplate && !warningMessageKey.empty()) {
        warning = engine::Instantiate(warningTemplate);
    }
    const Callback<> send(this, [this] { SendMailTo(); });
    // Each branch hands over or runs the same callback, so a missing warning, or one with neither
    // component, still lets the mail go out.
    if (!warning) {
        send();
    } else if (const auto message = warning->GetComponent<OutAppMessage>()) {
        // The text is set before the message is activated, so a reused warning appears with the
        // current language and callback.
        message->SetMessageSimple(Localization::Get(warningMessageKey), send,
                                  Localization::Get(warningTitleKey));
        message->SetActive(true);
    } else if (const auto panel = warning->GetComponent<OutOfAppPopup>()) {
        panel->Show(send);
    } else {
        send();
    }
}

void ContactHelp::SendMailTo() const {
    // Each part is encoded by itself; a raw "&" in the body would otherwise end it and begin a new
    // field.
    engine::Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", MyEscapeURL(Recipient()),
                                        MyEscapeURL(Subject()), MyEscapeURL(Body())));
}

// Used for both the visible title and the mail itself, so the two agree.
const std::string& ContactHelp::Recipient() const {
    return CCPA::isMinor() ? addressForMinors : address;
}

std::string ContactHelp::Subject() const {
    // Version 1.4.2 makes the subject end in "- :1.4.2"; an inquiry other than None adds its name
    // in capitals.
    const std::string subject = AppInfo::Name() + " - :" + AppInfo::Version();
    return inquiry == EInquiryHelp::None ? subject
                                         : subject + " - " + engine::ToUpper(engine::EnumName(inquiry));
}

std::string ContactHelp::Body() {
    const auto& device = engine::Device::Facts();
    const bool underAge = engine::Preferences::GetInt(CCPA::playerAgeKey) < CCPA::adultAge;
    // Lines end in \r\n, the line break that mailto bodies use once encoded.
    std::string body =
        "The next information will help us understand your issue. You can delete any "
        "information that you don't feel comfortable sharing.\r\n\r\n";
    body += fmt::format("System: {} - {}\r\n", device.model, device.operatingSystem);
    body += fmt::format("Language: {}::{}::{}\r\n", LanguageDetect::GetISODevice(),
                        LanguageDetect::GetISODetected(),
                        engine::Preferences::GetString("Verbalis.SelectedLanguage"));
    // A level of 0.57 prints as 57. The sign after it is not part of the level: "-" means the
    // stored age is below CCPA::adultAge, "+" that it is not.
    body += fmt::format("Battery Level: {:.0f} {}\r\n", engine::Device::BatteryLevel() * 100,
                        underAge ? '-' : '+');
    body += fmt::format("Memory: {}{}\r\n\r\n", device.memoryMegabytes, TimeTravelerController::Mark());
    return body + "Please make sure to check your Spam folder in case you don’t hear from us soon.";
}

} // namespace trovelle
