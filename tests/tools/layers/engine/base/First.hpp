#pragma once

#include "Second.hpp"
