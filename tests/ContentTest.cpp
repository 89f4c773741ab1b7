#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"

TEST(Content, IsValid) {
    for (const std::string& problem : engine::Validation::CheckAll()) {
        ADD_FAILURE() << problem;
    }
}

// The exported pictures and sounds ship with the game, which must stay small enough to download on a phone.
TEST(Content, ExportedPicturesAndSoundsStayUnderTheirBudget) {
    constexpr std::uintmax_t budget = 60 * 1024 * 1024;
    const auto root = engine::Assets::Locate("Localization.jsonc");
    ASSERT_TRUE(root);
    std::uintmax_t total = 0;
    for (const char* folder : {"pictures", "sounds"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(root->parent_path() / folder)) {
            total += entry.is_regular_file() ? entry.file_size() : 0;
        }
    }
    EXPECT_GT(total, 0U);
    EXPECT_LT(total, budget) << total / (1024 * 1024) << " MB";
}
