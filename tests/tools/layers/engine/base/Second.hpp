#pragma once

#include "engine/base/First.hpp"
