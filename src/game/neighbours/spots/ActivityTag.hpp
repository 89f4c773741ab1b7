#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// What a character can be seen doing. The numbers are fixed codes.
NAMED_ENUM(ActivityTag, None = 0, ActivitySleep = 4335, ActivitySit = 5588, ActivitySwim = 2542,
           ActivityVisit = 3326, ActivityWeedsOut = 3624, ActivityWorriedStanding = 8389,
           ActivityThrilled = 7695, ActivityWondering = 8782, ActivityCrafting = 1027,
           ActivityTitanicPose = 5061, ActivityStretching = 4872, ActivityCheckingout = 8012,
           ActivityKarate = 6893, ActivityUptheStairs = 1920, ActivityKneading = 3887,
           ActivityBlowingBubbles = 7304, ActivitySmellingFlower = 9386, ActivityReading = 3262,
           ActivitySurprised = 4450, ActivityJumping = 8195, ActivityFishingSuccess = 2043,
           ActivityFishingFail = 9774, ActivitySunbathing = 2555, ActivityPhoneSelfie = 8582,
           ActivityPhoneTexting = 5269, ActivityPhoneCall = 6327, ActivityInspecting = 2769,
           ActivityCookingCoffee = 6609, ActivityCakeDeco = 7026, ActivityDrinkingSeated = 1446,
           ActivityDrinkingStanding = 3457, ActivityOntheFloor = 1306, ActivityKaraokeSing = 3115,
           ActivityCheering = 6896, ActivityDancing01 = 9593, ActivityDancing02 = 5453,
           ActivityJumpingJacks = 4423, ActivitySkating = 5864, ActivityReadingBed = 2495,
           ActivityReadingSeated = 2270, ActivityPlayVideogame = 2462, ActivityBeachVolleyBall = 1600,
           ActivityDrawing = 2929, ActivityYoga = 7000, ActivityTennis = 2356, ActivityVendingMachine = 6616,
           ActivityEatingHotdog = 2177, ActivityWatchingPhone = 1442, ActivityCheckingWallet = 3733,
           ActivitySitExtendedLegs = 2792, checkingout = 8952, ActivitySleepyBored = 9964,
           ActivitySearching = 5669, Sweeping = 6106, Activity3DMovie = 4606, ActivityLyingDownHappy = 5940,
           ActivityKneeHappy = 2254, ActivityCampfireMarshmallow = 1945, ActivityCampfireSausage = 7933,
           ActivityEatingPicnic = 4643, ActivityPhotoshotHappy = 5325, ActivityPhotoshotNeutral = 6639,
           ActivityTakingPhotos = 8000);

} // namespace trovelle
