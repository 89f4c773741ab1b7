// What AdsManager tells the provider about the player.

#include "engine/base/Random.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/marketing/ads/AdsManager.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/consent/ConsentForm.hpp"
#include "game/shell/splash/BasicSetupData.hpp"

namespace trovelle {

namespace {

namespace Preferences = engine::Preferences;

// Sent as the age when none has been stored, so it is no real age.
constexpr int unknownAge = 99;
constexpr std::string_view providerNumber = "2878";

/// Each network has its own way to ask whether the player is a child.
constexpr const char* childFlags[] = {"do_not_sell",
                                      "is_deviceid_optout",
                                      "is_child_directed",
                                      "Engine_coppa",
                                      "Google_Family_Self_Certified_SDKS",
                                      "AdMob_TFCD",
                                      "AdMob_TFUA",
                                      "Meta_Mixed_Audience",
                                      "AppLovin_AgeRestrictedUser",
                                      "BidMachine_COPPA",
                                      "Chartboost_Coppa",
                                      "DT_IsChild",
                                      "HyprMX_ageRestricted",
                                      "InMobi_AgeRestricted",
                                      "Vungle_coppa",
                                      "Mintegral_COPPA",
                                      "LevelPlay_ChildDirected",
                                      "Moloco_COPPA",
                                      "Yandex_COPPA"};

// The enum's value picks the suffix, so the table must keep the order of AdmobContentRating. The
// setup's own rating counts for an adult in a setup with a global audience; a minor, a missing
// setup or another audience gets Teen.
std::string ContentRating(bool minor) {
    constexpr const char* ratings[] = {"T", "PG", "MA", "G"};
    const auto setup = BasicSetupData::Load();
    const auto rating =
        !minor && setup && setup->isGlobalAudience ? setup->admobRating : AdmobContentRating::Teen;
    return std::string("MAX_AD_CONTENT_RATING_") + ratings[static_cast<int>(rating)];
}

/// From the consent form's list of providers, which reads "version~number.number". Without a list, consent
/// holds wherever the form was not needed.
std::optional<bool> Consent() {
    const auto parts = engine::Split(Preferences::GetString("IABTCF_AddtlConsent"), '~');
    if (parts.size() <= 1) {
        return ConsentForm::ConsentStatus() != ConsentForm::Status::Obtained;
    }
    // Another version yields no answer, which differs from a refusal. Of a known version the
    // second part alone is read, and text after a further tilde is ignored.
    if (parts[0] != "1" && parts[0] != "2") {
        return std::nullopt;
    }
    // Splitting first compares whole numbers: "2~43.2878.90" gives consent, while "2~43.12878"
    // does not, though it contains the same digits.
    return std::ranges::count(engine::Split(parts[1], '.'), providerNumber) > 0;
}

// Seven random numbers joined in the pattern 1111-2222-333344445555-66667777. The range starts at
// 1000 so that no number needs leading zeros.
std::string NewUserId() {
    std::string id;
    for (const char* separator : {"", "-", "-", "", "", "-", ""}) {
        id += separator + std::to_string(engine::Random::Range(1000, 10000));
    }
    return id;
}

} // namespace

// StartUp runs this before the provider is initialised. For a minor, consent and user ID are left
// as they were, and an adult gets a new ID at each call.
void AdsManager::DescribeAudience() {
    services::AdAudience& audience = mediation->audience;
    if (CheatsManager::CheckRegisteredTester()) {
        // OpenTestSuite reads this flag before it launches the suite.
        SaveManager::SetGlobalVar("is_test_suite", true);
        audience.metadata["is_test_suite"] = "enable";
    }
    const bool minor = CCPA::isMinor();
    for (const char* flag : childFlags) {
        audience.metadata[flag] = minor ? "true" : "false";
    }
    // Takes digits where the flags above take words, so it stands outside their table.
    audience.metadata["Pangle_COPPA"] = minor ? "1" : "0";
    audience.metadata["AdMob_MaxContentRating"] = ContentRating(minor);
    audience.metadata["Meta_IS_CacheFlag"] = "ALL";
    audience.metadata["Facebook_IS_CacheFlag"] = "IMAGE";
    if (!minor) {
        audience.consent = Consent();
        audience.userId = NewUserId();
        Preferences::SetString("ADID", "");
    }
}

// The level is a number chosen by the caller, not the player's level: StartUp passes 1, and
// ToolAdsManager passes 2 once a video request has ended.
void AdsManager::CreateSegment(int level) {
    services::AdAudience& audience = mediation->audience;
    audience.segmentName = CCPA::isMinor() ? "minorUsers" : "adultUsers";
    audience.level = level;
    audience.age = Preferences::GetInt(CCPA::playerAgeKey, unknownAge);
    audience.paying = Preferences::GetInt("PremiumUser") != 0;
}

} // namespace trovelle
