#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

/// A component that has a say in the layout, which is therefore run again whenever it changes.
class LayoutComponent : public Component {
public:
    void OnFieldsChanged() override;

protected:
    void Awake() override;
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

    void MarkDirty();

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        MarkDirty();
    }

    DESCRIBED(LayoutComponent);
};

} // namespace engine
