/*
 * Commands and conditions that move the view, drag things about, open the furniture popups, and
 * set or tell what the player owns and has placed. NamedItem turns an item's name into its record,
 * or ends the command with a Failure. Carrying turns a cell or a piece's top into a point on the
 * screen, where Hand moves the finger. Uses builds the text that both the printing of placed items
 * and the condition on them rely on.
 */
#include "apps/driver/Command.hpp"
#include "apps/driver/Hand.hpp"
#include "apps/driver/Pan.hpp"
#include "engine/base/Text.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/house/screens/ChooseFurniturePopup.hpp"
#include "game/house/screens/EditRoomPopup.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace driver {
namespace {

using namespace trovelle;
using Item = PlaceableDecorationItemController;

constexpr float viewSeconds = 0.1f;

// Compares names exactly and takes the first match. An unknown name throws, so the callers use the
// result without a check.
InventoryItemData& NamedItem(Arguments& words) {
    const std::string name = words.Word("an item");
    for (const auto& item : InventoryDatabase::GetAllItems()) {
        if (item->DataName() == name) {
            return *item;
        }
    }
    throw Failure(fmt::format("there is no item {}", name));
}

Vec2 ReadPoint(Arguments& words) {
    const float x = words.Number("x");
    return {x, words.Number("y")};
}

/// Where the finger has to be for what it holds to land on a cell. A piece or a character hangs at a distance
/// from it.
Vec2 FingerFor(Vec3i cell) {
    const auto item = Item::Dragged();
    const auto manager = DecorationManager::Instance();
    // A held piece is aimed within its own room, which need not be the manager's current one.
    const auto room = item ? item->CurrentRoom() : manager->CurrentRoom();
    // A cell beyond the grid's limit on either axis counts as wall: with a limit of 9 and 9, the
    // cell 10 3 is on a wall, 9 3 still on the floor.
    const bool onWall = cell.x > room->MaxGridLimit().x || cell.y > room->MaxGridLimit().y;
    const PlaceableType type = onWall ? PlaceableType::Wall : PlaceableType::Floor;
    const Vec2 alongCell = onWall ? Vec2(room->IsLeftWall(cell) ? 0.25f : -0.25f, 0.43f) : Vec2(0, 0.25f);
    const bool hangs = item || CharacterDragingController::IsDragging();
    const Vec2 hang = hangs ? Vec2(manager->CellOffsetPos()) : Vec2(0);
    // The hang is taken off to get from the held thing back to the finger: to bring it to 2 3 with
    // a hang of 0 1, the finger goes to 2 2. With nothing held, the hang is zero.
    return engine::Camera::Main()->WorldToScreen(Vec2(room->CornerOf(cell, type)) + alongCell - hang);
}

/// Where the finger has to be for what it holds to stand on the front corner of a piece's top.
Vec2 FingerOnto(const std::string& name) {
    for (const auto room : DecorationManager::Instance()->AllRooms()) {
        for (const auto item : room->GetComponentsInChildren<Item>()) {
            // A piece of that name without a stack manager is passed over.
            if (item->ItemData()->DataName() == name && item->StackManager()) {
                const Vec2 inCell(0, 0.25f);
                const Vec2 hang(DecorationManager::Instance()->CellOffsetPos());
                return engine::Camera::Main()->WorldToScreen(item->StackManager()->CornerOf(Vec3i(0)) +
                                                             inCell - hang);
            }
        }
    }
    throw Failure(fmt::format("there is no {} that carries things", name));
}

void Carry(Simulation& game, Arguments& words) {
    const bool onto = words.Skip("onto");
    const std::string name = onto ? words.Word("a piece") : "";
    // Read once, before the strokes, because reading uses up the words.
    const Vec3i cell = onto ? Vec3i(0) : Vec3i(ReadPoint(words), 0);
    // The first stroke may pick the piece up, and take the camera along.
    for (int stroke = 0; stroke < 2; ++stroke) {
        // The point is worked out anew for each stroke, since after the first one something may be
        // held and the camera may stand elsewhere, which changes both the hang and the screen
        // position.
        Hand(game).Move(onto ? FingerOnto(name) : FingerFor(cell));
    }
}

std::string Whereabouts(const Item& item) {
    if (item.IsStacked()) {
        // The search starts at the parent, so that it finds the carrier and not the item itself.
        return "on " + item.GetNode().Parent()->GetComponentInParent<Item>()->Name();
    }
    const Vec3i cell = item.ItemArea().origin;
    return fmt::format("{} {} {}", cell.x, cell.y, engine::EnumName(item.CurrentOrientation()));
}

/// Every copy of a piece, or every surface that shows a material.
std::string Uses(const std::string& name) {
    std::vector<std::string> uses;
    for (const auto room : DecorationManager::Instance()->AllRooms()) {
        for (const auto item : room->GetComponentsInChildren<Item>()) {
            if (item->Placed() && item->ItemData()->DataName() == name) {
                uses.push_back(Whereabouts(*item));
            }
        }
        for (const auto surface : room->Surfaces()) {
            if (surface->CurrentWallpaper() && surface->CurrentWallpaper()->DataName() == name) {
                uses.push_back(surface->ID());
            }
        }
    }
    // Sorting makes the text independent of the order of rooms and nodes, so that a condition can
    // compare it with a fixed one. The order is that of text: "10 2" comes before "9 2".
    std::ranges::sort(uses);
    return uses.empty() ? "nowhere" : engine::Join(uses, ", ");
}

std::vector<MenuDecoItem> ReadOffer(Arguments& words) {
    std::vector<MenuDecoItem> offer;
    while (!words.AtEnd()) {
        MenuDecoItem& entry = offer.emplace_back();
        entry.ID = NamedItem(words).ID();
        entry.Count = static_cast<int>(words.Number("a count"));
    }
    return offer;
}

Ref<EditableRoom> LockCurrentRoom() {
    const auto manager = DecorationManager::Instance();
    // This is the player's room, not the CurrentRoom that FingerFor falls back on.
    return manager->OpenEditLockRoom(manager->PlayerRoom()->LayoutConfig()->RoomID(), true);
}

const Command own("own ITEM COUNT", [](Simulation&, Arguments& words) {
    std::vector<Ref<InventoryItemData>> items;
    if (words.Skip("*")) {
        // The star stands for the decorations alone, not for everything in the inventory database.
        std::ranges::transform(DecorationItemsDatabase::GetAllItems(), std::back_inserter(items),
                               [](const auto& decoration) { return decoration->InventoryItemData(); });
    } else {
        items.emplace_back(NamedItem(words));
    }
    const int count = static_cast<int>(words.Number("a count"));
    for (const auto& item : items) {
        item->SetAmount(count);
    }
    SaveManager::Serialize();
});

const Condition price("price ITEM = N", [](Arguments& words) {
    const int id = NamedItem(words).ID();
    // The item is resolved once, as the condition is read, but the product at each check, so a
    // changed price is seen. An item without a product gives no value rather than a price of 0.
    return Condition::ReadComparison(words, [id]() -> std::optional<std::string> {
        const auto product = NStoreObject::GetProduct(id);
        return product ? std::optional(std::to_string(product->costAmmount())) : std::nullopt;
    });
});

const Command view("view X Y", [](Simulation& game, Arguments& words) {
    PanTo(ReadPoint(words), viewSeconds);
    // Twice the time of the pan, 0.2 seconds for 0.1, so that it is over before the next command.
    game.Wait(2 * viewSeconds);
});

const Command travel("travel ZONE", [](Simulation& game, Arguments& words) {
    constexpr float patienceSeconds = 30;
    const auto manager = MirelGameManager::Instance();
    manager->ChangeZone(static_cast<int>(words.Number("a zone")));
    // Waits for the change to end, so that the next command meets the new zone; after 30 seconds
    // without an end the command fails.
    if (!game.WaitUntil(patienceSeconds, [&] { return !manager->IsChangingZone(); })) {
        throw Failure("the journey never ends");
    }
});

const Command carry("carry X Y|onto PIECE", Carry);

const Command offer("offer ITEM COUNT...", [](Simulation&, Arguments& words) {
    const auto room = LockCurrentRoom();
    const auto screen = MirelGameManager::MainHud()->OpenEditRoomPopup();
    screen->SetCurrentRoom(room);
    screen->FillItemsLists(ReadOffer(words), false);
});

const Command choice("choice ITEM COUNT...", [](Simulation&, Arguments& words) {
    const auto room = LockCurrentRoom();
    MirelGameManager::MainHud()->OpenChooseFurniture()->InitChooseFurniture(room, ReadOffer(words), false);
});

// Each item's record is read as the game reads it, so a damaged one is found and set aside as in play.
const Command owned("print owned", [](Simulation&, Arguments&) {
    for (const auto& item : InventoryDatabase::GetAllItems()) {
        if (const int amount = item->GetAmount(); amount != 0) {
            fmt::print("{} {}\n", item->ID(), amount);
        }
    }
});

const Command print("print placed ITEM", [](Simulation&, Arguments& words) {
    fmt::print("{}\n", Uses(NamedItem(words).DataName()));
});

const Condition placed("placed ITEM = WHERE", [](Arguments& words) {
    // The name is taken from the words once and kept in the check, which searches the rooms anew
    // each time.
    return Condition::ReadComparison(words, [name = NamedItem(words).DataName()] { return Uses(name); });
});

} // namespace
} // namespace driver
