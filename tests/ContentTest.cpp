/*
 * Runs the engine's own validation over the game's content and expects no problem, then feeds it
 * small broken assets to prove that it reports such mistakes at all. A last test adds up the file
 * sizes of two exported folders on disk and holds the sum to a limit.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "support/Frames.hpp"

TEST(Content, IsValid) {
    for (const std::string& problem : engine::Validation::CheckAll()) {
        // ADD_FAILURE does not stop the test, so one run lists the problems together.
        ADD_FAILURE() << problem;
    }
}

// What a screen would only log when it met it is a mistake of content, named at load.
TEST(Content, NamesWhatAScreenCouldNotFind) {
    const struct {
        std::string path;
        std::string asset;
        std::string problem;
    } cases[] = {
        {"test/Series",
         R"({"type": "GachaSetInventory", "setData": "Items/house/sets/Daisy", "setImage": "town/house/daisy_preview",
            "itemsIds": [100130005, 11313001, 11313002, 11313003, 11313005, 11313008]})",
         "The product 100130005 is no furniture"},
        {"test/CottageSeries",
         R"({"type": "GachaSetInventory", "setData": "Items/house/sets/Cottage", "setImage": "town/house/daisy_preview",
            "itemsIds": [11313001, 11313002, 11313003, 11313005, 11313008, 11313009]})",
         "Its set Set_Cottage is not on sale"},
        {"test/Nowhere", R"({"type": "NeighborhoodData", "id": "Nowhere", "AcademyID": 99})",
         "its AcademyID 99 is no zone"},
    };
    for (const auto& each : cases) {
        support::Provide(each.path, each.asset);
        // Contains with HasSubstr lets the asset have further problems; the expected one must be
        // among them.
        EXPECT_THAT(engine::Validation::Check(each.path),
                    testing::Contains(testing::HasSubstr(each.problem)));
    }
}

// The exported pictures and sounds ship with the game, which must stay small enough to download on a phone.
TEST(Content, ExportedPicturesAndSoundsStayUnderTheirBudget) {
    constexpr std::uintmax_t budget = 60 * 1024 * 1024;
    const auto root = engine::Assets::Locate("Localization.jsonc");
    // Stops here when the file is not found, since root is dereferenced below.
    ASSERT_TRUE(root);
    std::uintmax_t total = 0;
    for (const char* folder : {"pictures", "sounds"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(root->parent_path() / folder)) {
            total += entry.is_regular_file() ? entry.file_size() : 0;
        }
    }
    // Without this, two empty folders would pass the limit below.
    EXPECT_GT(total, 0U);
    EXPECT_LT(total, budget) << total / (1024 * 1024) << " MB";
}
