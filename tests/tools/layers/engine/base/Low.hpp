#pragma once

#include "../../game/High.hpp"
