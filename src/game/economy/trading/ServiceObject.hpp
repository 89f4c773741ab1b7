#pragma once

#include <memory>

#include "game/economy/trading/GenericObject.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

class NStoreObject;
class ServiceObject;

/// What a service does once it is paid for.
class OnTrade {
public:
    virtual ~OnTrade() = default;
    virtual void OnBuyService(const ServiceObject& service, const NStoreObject& store,
                              const std::vector<double>& costs) = 0;

    DESCRIBED(OnTrade);
};

/// A purchase that does something instead of granting an item.
class ServiceObject : public GenericObject {
public:
    int index() const override { return catalogueIndex; }
    const std::string& name() const override { return serviceName; }
    Ref<engine::Picture> sprite() const { return picture; }

    /// Runs its handler, if it has one.
    void excecuteBuyClass(const NStoreObject& store, const std::vector<double>& costs) const;

private:
    int catalogueIndex = 0;
    std::string serviceName;
    Ref<engine::Picture> picture;
    std::shared_ptr<OnTrade> classToExcecute;

    DESCRIBED(ServiceObject);
};

} // namespace trovelle
