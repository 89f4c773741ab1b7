#include <gtest/gtest.h>

#include "engine/assets/Validation.hpp"

TEST(Content, IsValid) {
    for (const std::string& problem : engine::Validation::CheckAll()) {
        ADD_FAILURE() << problem;
    }
}
