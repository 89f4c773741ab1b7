#include "engine/base/Global.hpp"

#include <vector>

namespace engine {
namespace {

std::vector<GlobalBase*>& InUse() {
    static auto& globals = *new std::vector<GlobalBase*>;
    return globals;
}

} // namespace

void GlobalBase::ResetAll() {
    // A dying value may touch another Global and so bring it back into use.
    while (!InUse().empty()) {
        GlobalBase* last = InUse().back();
        InUse().pop_back();
        last->Reset();
    }
}

void GlobalBase::MarkInUse() {
    InUse().push_back(this);
}

} // namespace engine
