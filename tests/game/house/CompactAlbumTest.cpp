/*
 * Opens the compact album popup and checks that turning its pages shows the right compact and
 * cells. The fixture builds the managers first and the album last, since the album reads their
 * data. The tests turn pages through the arrow buttons and read the page number, name and cells
 * back from the node tree. Expected cells are computed from the same compact data, so the tests
 * hold for any number of compacts.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

/// The album, open on its first page, among the managers that it reads.
class CompactAlbumTest : public testing::Test {
protected:
    CompactAlbumTest() {
        // Inactive, or it would start the whole game.
        support::Build(R"({ "active": false, "MirelGameManager": {} })");
        // Economy and FurnitureDatabase supply the items behind the cells, and CompactZones the
        // compacts that the pages are made from.
        for (const char* manager : {"Economy", "FurnitureDatabase", "CompactZones"}) {
            support::Build(fmt::format(R"({{"use": "scenes/game/managers/{}"}})", manager));
        }
        album = support::Build(R"({"use": "Popups/CompactAlbum"})", support::Build(R"({"Canvas": {}})"));
        support::RunFrames();
    }

    // Returns the manager's own data by reference, not a copy, so a status changed through it is
    // what the album reads on its next turn.
    static const std::vector<Ref<CompactData>>& Compacts() {
        return MirelGameManager::CompactZonesManager()->CompactDatas();
    }

    // Raises the click event directly, and the arrow's name must match a node beside Page and Name
    // in the book.
    void Turn(const char* arrow) const {
        album->Find(fmt::format("Body/Safe/Book/Left/{}", arrow))
            ->GetComponent<engine::Button>()
            ->onClick.Raise();
    }

    std::string Page() const {
        return album->Find("Body/Safe/Book/Left/Page")->GetComponent<engine::Text>()->GetText();
    }
    std::string Name() const {
        return album->Find("Body/Safe/Book/Left/Name")->GetComponent<engine::Text>()->GetText();
    }

    /// Each cell's name, and whether it shows its locked look.
    std::vector<std::pair<std::string, bool>> Cells() const {
        std::vector<std::pair<std::string, bool>> cells;
        for (const auto& cell : album->Find("Body/Safe/Book/Right/Cells")->Children()) {
            // The Lock node is active while the element is locked, so true means locked.
            cells.emplace_back(cell->Name(), cell->Find("Lock")->ActiveSelf());
        }
        return cells;
    }

    /// What the page of a compact must hold: a cell for each element, in the compact's order.
    static std::vector<std::pair<std::string, bool>> CellsOf(const CompactData& compact) {
        std::vector<std::pair<std::string, bool>> cells;
        for (const auto& element : compact.UnlockableDatas()) {
            const int inventoryId =
                DecorationItemsDatabase::GetItemByID(element.data.id)->InventoryItemData()->ID();
            // The status says unlocked and the cell reports locked, hence the negation.
            cells.emplace_back(fmt::format("CompactItem_{}", inventoryId), !element.status->isUnlocked);
        }
        return cells;
    }

    Ref<Node> album;
};

TEST_F(CompactAlbumTest, EveryPageHoldsTheCellsOfItsOwnCompactOnly) {
    const auto first = Compacts().at(0);
    // The lines below reach element 2, so a shorter compact must stop the test here.
    ASSERT_GE(first->UnlockableDatas().size(), 3U);
    // Unlocking the first and third but not the second gives a mixed pattern, which would expose
    // cells in the wrong order or all in one state.
    first->UnlockableDatas()[0].status->isUnlocked = true;
    first->UnlockableDatas()[2].status->isUnlocked = true;
    // The album already drew this page when it opened; leaving and returning makes it draw the new
    // statuses.
    Turn("Next");
    Turn("Previous");
    support::RunFrames();

    for (size_t page = 0; page < Compacts().size(); ++page) {
        const CompactData& compact = *Compacts()[page];
        SCOPED_TRACE(compact.ID());
        EXPECT_EQ(Page(), fmt::format("{} / {}", page + 1, Compacts().size()));
        EXPECT_EQ(Name(), compact.CompactName());
        EXPECT_EQ(Cells(), CellsOf(compact));
        // Turns after the checks, so the pass for the last page also turns. That wraps round to
        // the first page, as the line after the loop confirms.
        Turn("Next");
        support::RunFrames();
    }
    EXPECT_EQ(Page(), fmt::format("1 / {}", Compacts().size()));
}

TEST_F(CompactAlbumTest, TurningBackFromTheFirstPageShowsTheLast) {
    Turn("Previous");
    support::RunFrames();
    // The last page's number equals the count, so one argument fills both places, as in "4 / 4"
    // for four compacts.
    EXPECT_EQ(Page(), fmt::format("{0} / {0}", Compacts().size()));
    EXPECT_EQ(Cells(), CellsOf(*Compacts().back()));
}

} // namespace
} // namespace trovelle
