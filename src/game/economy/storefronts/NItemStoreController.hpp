#pragma once

#include <memory>
#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace trovelle {

class NStoreControllerBase;
class NStoreItemBase;

/// The cell of one slot of a store front.
class NItemStoreControllerBase : public Component {
public:
    /// The slot may be null.
    virtual void Setup(std::shared_ptr<NStoreItemBase> data, Ref<NStoreControllerBase> store);
    const std::shared_ptr<NStoreItemBase>& Model() const { return model; }

protected:
    std::shared_ptr<NStoreItemBase> model;
    Ref<NStoreControllerBase> controller;

    DESCRIBED(NItemStoreControllerBase);
};

/// A cell with a picture and a price, which its button buys.
class NItemStoreController : public NItemStoreControllerBase {
public:
    void Setup(std::shared_ptr<NStoreItemBase> data, Ref<NStoreControllerBase> store) override;
    virtual void OnBuy();

private:
    void Awake() override;
    bool IsOnSale() const;
    void ShowPrice();

    Ref<engine::Image> itemImage;
    Ref<engine::Text> price;
    Ref<engine::Button> buyButton;

    DESCRIBED(NItemStoreController);
};

} // namespace trovelle
