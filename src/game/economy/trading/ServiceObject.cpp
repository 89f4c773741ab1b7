/*
 * Describes a service's data to the engine and hands a purchase over to the service's handler.
 */
#include "game/economy/trading/ServiceObject.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle {

DESCRIBE(OnTrade) {}

DESCRIBE(ServiceObject, GenericObject) {
    type.Field("index", &ServiceObject::catalogueIndex).Required();
    type.Field("name", &ServiceObject::serviceName).Required();
    type.Field("sprite", &ServiceObject::picture);
    type.Field("classToExcecute", &ServiceObject::classToExcecute);
}

void ServiceObject::excecuteBuyClass(const NStoreObject& store, const std::vector<double>& costs) const {
    // The handler is optional; without one, a purchase only takes the payment and sends its
    // reports.
    if (classToExcecute) {
        classToExcecute->OnBuyService(*this, store, costs);
    }
}

} // namespace trovelle
