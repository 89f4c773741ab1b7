/*
 * Turns authored tracks into data that can be sampled, and finds the objects that they act on.
 * Track::Read splits the name into path, type, field and axis, and lets the field's value type
 * choose the form: numbers become one curve for each float, other types a list of steps. The path
 * is resolved separately, against whichever root FindTarget is given.
 */
#include "engine/animation/Track.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
namespace {

/// How many floats a value of this type is made of; 0 for any other type.
int AxisCount(const std::type_info& id) {
    if (id == typeid(Vec4) || id == typeid(Color)) {
        return 4;
    }
    return id == typeid(Vec3) ? 3 : id == typeid(Vec2) ? 2 : id == typeid(float) ? 1 : 0;
}

template <class T>
T ReadValue(const Json& json, ReadContext& context) {
    T value{};
    Codec<T>::Read(value, json, context);
    return value;
}

// Widens every numeric type to four floats, so that ReadCurves can pick one by index. The padding
// never reaches a curve, because the axis count stops short of it.
Vec4 ReadAxes(const std::type_info& id, const Json& json, ReadContext& context) {
    if (id == typeid(Color)) {
        const auto color = ReadValue<Color>(json, context);
        return {color.r, color.g, color.b, color.a};
    }
    if (id == typeid(Vec3)) {
        return {ReadValue<Vec3>(json, context), 0};
    }
    if (id == typeid(Vec2)) {
        return {ReadValue<Vec2>(json, context), 0, 0};
    }
    return id == typeid(float) ? Vec4(json.AsFloat()) : ReadValue<Vec4>(json, context);
}

// Needs at least one key, since the first decides how many axes a Vec3 gets: with [3, 5] there,
// only curves for x and y are made.
std::vector<Curve> ReadCurves(const std::type_info& id, const std::vector<AuthoredKey>& keys,
                              ReadContext& context) {
    // Keys that give only x and y leave z alone, which is the drawing depth.
    const bool flat =
        id == typeid(Vec3) && keys.front().value.IsArray() && keys.front().value.Items().size() == 2;
    std::vector<Curve> curves;
    for (int axis = 0; axis < (flat ? 2 : AxisCount(id)); ++axis) {
        std::vector<Curve::Key> axisKeys;
        for (const AuthoredKey& key : keys) {
            axisKeys.push_back({key.time, ReadAxes(id, key.value, context)[axis], key.ease});
        }
        curves.emplace_back(std::move(axisKeys));
    }
    return curves;
}

SteppedValue ReadStepped(const std::type_info& id, const Json& json, ReadContext& context) {
    if (id == typeid(bool)) {
        return json.AsBool();
    }
    if (id == typeid(int)) {
        return json.AsInt();
    }
    if (id == typeid(std::string)) {
        return json.AsText();
    }
    if (id == typeid(Ref<Picture>)) {
        return ReadValue<Ref<Picture>>(json, context);
    }
    throw JsonError(fmt::format("a {} cannot be animated", TypeInfo::NameOf(id)));
}

int ReadAxisName(std::string_view name, const std::type_info& id) {
    const std::string_view names = id == typeid(Color) ? "rgba" : "xyzw";
    // Only the type's own axes are searched, so a Vec2 looks in "xy" and refuses "z". The length
    // test keeps out "xy" itself, which find would accept as axis 0.
    const size_t axis = name.size() == 1 ? names.substr(0, AxisCount(id)).find(name) : names.npos;
    if (axis == names.npos) {
        throw JsonError(fmt::format("that field has no axis \"{}\"", name));
    }
    return static_cast<int>(axis);
}

/// Takes the text before the separator, and the separator, off the front.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

/// Fills in what the track points at, and gives the name of its axis, if any.
std::string_view ReadName(Track& track, std::string_view name) {
    track.name = name;
    track.optional = name.starts_with('?');
    // If Sprite is a known type, "?Body/Arm:Sprite.color.a" gives the path "Body/Arm", the field
    // "color" and the returned axis "a".
    name.remove_prefix(std::min(name.find_first_not_of("?@"), name.size()));
    if (name.find(':') != name.npos) {
        track.path = TakeUpTo(name, ':');
    }
    // When the first word is no known type, as may be in "position.x", it stays in the text and is
    // read as a field of Node.
    track.type = TypeInfo::Find(name.substr(0, name.find('.')));
    if (track.type) {
        TakeUpTo(name, '.');
    } else {
        track.type = &TypeInfo::Of(typeid(Node));
    }
    track.field = TakeUpTo(name, '.');
    return name;
}

Ref<Node> FindBelow(Node& root, std::string_view path) {
    // Goes breadth first, so the match nearest the root wins over a deeper one.
    std::deque<Node*> waiting{&root};
    for (; !waiting.empty(); waiting.pop_front()) {
        if (const Ref<Node> found = waiting.front()->Find(path)) {
            return found;
        }
        for (const auto& child : waiting.front()->OwnedChildren()) {
            waiting.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Track Track::Read(std::string_view name, const Json& json, Ease defaultEase, ReadContext& context) {
    Track track;
    const std::string_view axis = ReadName(track, name);
    const FieldInfo* info = track.type->FindFieldInfo(track.field);
    if (!info) {
        throw JsonError(fmt::format("{} has no field \"{}\"", track.type->Name(), track.field));
    }
    const std::type_info& id = info->valueType->id;
    const std::vector<AuthoredKey> keys = ReadKeys(json, defaultEase);
    if (!axis.empty()) {
        // Each key holds a bare number here, whatever the field's type. Axis "y" of a Vec3 gives
        // firstAxis 1 and a single curve.
        track.firstAxis = ReadAxisName(axis, id);
        track.curves = ReadCurves(typeid(float), keys, context);
    } else if (AxisCount(id) > 0) {
        track.curves = ReadCurves(id, keys, context);
    } else {
        for (const AuthoredKey& key : keys) {
            track.steps.push_back({key.time, ReadStepped(id, key.value, context)});
        }
    }
    return track;
}

Ref<Object> Track::FindTarget(Node& root) const {
    return FindAnimated(root, path, *type);
}

float Track::Length() const {
    // All curves of a track share their key times, so the first answers for the rest.
    return curves.empty() ? steps.back().time : curves.front().Length();
}

const SteppedValue& Track::StepAt(float time) const {
    // Needs steps sorted by time. With steps at 0, 1 and 2, time 1 finds the step at 2 and goes
    // back to the one at 1. Before the first step, the first value holds.
    const auto next = std::ranges::upper_bound(steps, time, {}, &Step::time);
    return (next == steps.begin() ? next : std::prev(next))->value;
}

Ref<Object> FindAnimated(Node& root, std::string_view path, const TypeInfo& type) {
    const Ref<Node> node = path.empty() ? Ref<Node>(root) : FindBelow(root, path);
    if (!node || type.Id() == typeid(Node)) {
        return node;
    }
    for (const auto& component : node->OwnedComponents()) {
        const Component& candidate = *component;
        // Uses the component's dynamic type, so a track that names a base class also finds a
        // derived component. The first match is taken.
        const TypeInfo* actual = TypeInfo::Find(typeid(candidate));
        if (actual && actual->IsA(type.Id())) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace engine
