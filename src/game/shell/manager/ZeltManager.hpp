#pragma once

#include "game/shell/manager/ZeltToolManager.hpp"

namespace trovelle {

/// Sets up every tool manager that is there when it wakes, and hands them out by type.
class ZeltManager : public Component {
public:
    static Ref<ZeltManager> Instance();

    template <class T>
    Ref<T> GetManager() const {
        for (const auto& manager : managers) {
            if (const auto wanted = manager.As<T>()) {
                return wanted;
            }
        }
        return nullptr;
    }

private:
    // The tool managers must have woken first.
    int WakeOrder() const override { return 100; }
    void Awake() override;

    std::vector<Ref<ZeltToolManager>> managers;

    DESCRIBED(ZeltManager);
};

} // namespace trovelle
