// Added to the precompiled header of the tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
