#pragma once

#include "game/Common.hpp"

namespace trovelle {

class GDPRPopUp;

NAMED_ENUM(AdmobContentRating, Teen, ParentalGuidance, MatureAudience, General);

/// How the game introduces itself: its splash picture, its consent screens and its audience.
class BasicSetupData : public DataAsset {
public:
    /// Warns when the asset is missing, and is then empty.
    static Ref<BasicSetupData> Load();

    Ref<Node> gameSplashPrefab;
    /// The game's own splash runs the consent steps, instead of the studio's.
    bool showPopupsInNextScene = false;
    bool hideZFProgressBar = false;
    Ref<GDPRPopUp> GDPR;
    Ref<Node> NumericAgeGate;
    std::string androidTenjinSDKKey;
    /// The game is for all ages, so nobody is asked for theirs.
    bool isGlobalAudience = false;
    AdmobContentRating admobRating = AdmobContentRating::Teen;

    DESCRIBED(BasicSetupData);
};

} // namespace trovelle
