#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/storefronts/NItemStoreController.hpp"
#include "game/economy/storefronts/NStoreController.hpp"

namespace trovelle {
namespace {

/// The least that a screen adds to a store front: cells, and paying. The game has no such screen, so the
/// play-through of store fronts brings this one.
class SampleStoreFront : public NStoreController {
    void SetUp() override {
        NStoreController::SetUp();
        itemsHolder->DestroyChildren();
        for (int number = 0; const Slot& slot : ItemsOnStore()) {
            const auto cell = engine::Instantiate(cellTemplate, itemsHolder);
            cell->GetNode().SetName(fmt::format("Slot{}", number++));
            cell->Setup(slot, this);
        }
    }

    Slot OnBuyItem(Slot slot) override {
        return slot->OnBuy(*this, 1) ? NStoreController::OnBuyItem(slot) : slot;
    }

    DESCRIBED(SampleStoreFront);
};

DESCRIBE(SampleStoreFront, NStoreController) {}

} // namespace

} // namespace trovelle
