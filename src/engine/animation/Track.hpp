#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/animation/Curve.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

class Node;
class Picture;

/// The value of a field that jumps from key to key.
using SteppedValue = std::variant<bool, int, std::string, Ref<Picture>>;

/// The keys of one described field, named "Node/Path:Component.field.axis". Only the field is needed: without
/// a path it is on the animator's node, without a component it is the node's own. "?" in front makes it
/// optional.
struct Track {
    struct Step {
        float time = 0;
        SteppedValue value;
    };

    /// Throws JsonError.
    static Track Read(std::string_view name, const Json& keys, Ease defaultEase, ReadContext& context);

    /// Empty when there is no such node or component.
    Ref<Object> FindTarget(Node& root) const;
    float Length() const;
    const SteppedValue& StepAt(float time) const;

    std::string name;
    std::string path;
    const TypeInfo* type = nullptr;
    std::string field;
    bool optional = false;
    /// A number, vector or colour has one curve for each of its floats, from this one on.
    int firstAxis = 0;
    std::vector<Curve> curves;
    std::vector<Step> steps;
};

/// The node at this path below the root or, failing that, below one of its descendants; or that node's
/// component of the type. Empty when there is none.
Ref<Object> FindAnimated(Node& root, std::string_view path, const TypeInfo& type);

} // namespace engine
