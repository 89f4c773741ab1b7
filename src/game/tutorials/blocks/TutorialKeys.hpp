#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// The steps of the opening tutorial. The numbers are in the names of saved variables and imply no order.
NAMED_ENUM(TutorialKeys, None = 0, Start = 9289, Train = 2854, Task = 9570, Buy = 1019,
           RestorationTutorial = 4745, MirelGift = 7999, Dressing = 3865, End = 4128);

} // namespace trovelle
