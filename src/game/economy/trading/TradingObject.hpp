#pragma once

#include "game/economy/trading/ProductObject.hpp"
#include "game/economy/trading/ServiceObject.hpp"

namespace trovelle {

/// The catalogue of all that is sold for the game's currencies: every asset under "Products/" and
/// "Services/". A look-up that finds nothing gives an empty reference.
class TradingObject : public DataAsset {
public:
    const std::vector<NCurrency>& DefaultCurrencies() const { return defualtCurrencies; }
    const std::vector<Ref<ProductObject>>& Products() const { return products; }
    const std::vector<Ref<ServiceObject>>& Services() const { return services; }

    /// By catalogue index, which is the id of the product's item.
    Ref<ProductObject> GetProduct(int index) const;
    Ref<ProductObject> GetProductByInventoryID(int inventoryId, int itemId) const;
    Ref<ProductObject> GetProductByName(std::string_view name) const;
    Ref<ProductObject> GetProductByGUID(const engine::Guid& itemId) const;
    Ref<ServiceObject> GetService(int index) const;
    Ref<ServiceObject> GetServiceByName(std::string_view name) const;

    // The entry's own prices, outside any store; none for an unknown index.
    std::vector<double> GetProductPrice(int index, engine::DateTime date) const;
    std::vector<double> GetServicePrice(int index, engine::DateTime date) const;

    std::vector<Ref<ProductObject>> GetAvailableProducts(engine::DateTime date) const;
    std::vector<Ref<ServiceObject>> GetAvailableServices(engine::DateTime date) const;

    void Validate(engine::Problems& problems) const override;

private:
    void OnLoaded() override;

    std::vector<NCurrency> defualtCurrencies;
    std::vector<Ref<ProductObject>> products;
    std::vector<Ref<ServiceObject>> services;
    std::unordered_map<int, Ref<ProductObject>> productsByIndex;

    DESCRIBED(TradingObject);
};

} // namespace trovelle
