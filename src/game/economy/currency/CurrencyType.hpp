#pragma once

#include "engine/base/Enum.hpp"

namespace trovelle {

/// What a price or a reward is counted in: coins, shards, experience, furniture or clothes.
NAMED_ENUM(CurrencyType, SoftCurrency01, HardCurrency01, Exp, Furniture, Dressing);

} // namespace trovelle
