/*
 * Describes the setup asset's fields and loads it from its fixed path under Resources.
 */
#include "game/shell/splash/BasicSetupData.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "game/marketing/consent/GDPRPopUp.hpp"

namespace trovelle {

DESCRIBE(BasicSetupData, DataAsset) {
    type.Field("gameSplashPrefab", &BasicSetupData::gameSplashPrefab);
    type.Field("showPopupsInNextScene", &BasicSetupData::showPopupsInNextScene);
    type.Field("hideZFProgressBar", &BasicSetupData::hideZFProgressBar);
    // The two consent screens are required because SplashScreenController instantiates them
    // unchecked, while it tests gameSplashPrefab first and can do without it.
    type.Field("GDPR", &BasicSetupData::GDPR).Required();
    type.Field("NumericAgeGate", &BasicSetupData::NumericAgeGate).Required();
    type.Field("androidTenjinSDKKey", &BasicSetupData::androidTenjinSDKKey);
    type.Field("isGlobalAudience", &BasicSetupData::isGlobalAudience);
    type.Field("admobRating", &BasicSetupData::admobRating);
}

// Callers have to test the result: a missing asset gives only the warning and an empty reference,
// on which SplashScreenController throws.
Ref<BasicSetupData> BasicSetupData::Load() {
    const auto data = engine::Assets::Load<BasicSetupData>("BasicPackage/BasicSetupData");
    if (!data) {
        Log::Warning(
            "BasicSetupData not found in Resources/BasicPackage. Please create one using the "
            "Zeltmark/BasicPackage/Create Basic Setup Data menu");
    }
    return data;
}

} // namespace trovelle
