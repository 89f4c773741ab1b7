#pragma once

#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine {

/// Lines its children up. A child keeps its own size; one whose rectangle stretches takes its content's
/// length along the line and all the room across it.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int lineAxis) : lineAxis(lineAxis) {}

private:
    std::vector<float> LengthsAlong(const std::vector<Rect*>& items) const;
    float TotalLength(const std::vector<float>& lengths) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int lineAxis;
    float spacing = 0;

    DESCRIBED(LineLayout);
};

/// Children side by side.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

    DESCRIBED(RowLayout);
};

/// Children one below the other.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}

    DESCRIBED(ColumnLayout);
};

} // namespace engine
