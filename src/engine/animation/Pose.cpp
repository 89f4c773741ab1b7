/*
 * Mixes clips into the fields of objects below a root. Each animated number or stepped value has
 * one channel, shared by the clips that move it. Add puts the layers' values into the channels,
 * lowest layer first, and Apply writes them and uses them up. For a blend, StartBlend must note
 * the present values before Apply overwrites them; Apply's share then goes from 0 to 1.
 */
#include "engine/animation/Pose.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Node.hpp"

namespace engine {
namespace {

/// What the field holds, given any value of its type.
SteppedValue ReadLike(const SteppedValue& sample, void* address) {
    // The sample only picks the type, so the address must really hold a value of that type.
    return std::visit([&]<class T>(const T&) { return SteppedValue(*static_cast<T*>(address)); }, sample);
}

// The present value becomes the rest value only when the channel is new. A later clip on the same
// field thus does not take an animated value for the rest.
template <class Channel, class Value>
int FindOrAdd(std::vector<Channel>& channels, Ref<Object> object, void* address, const Value& present) {
    const auto found = std::ranges::find_if(
        channels, [&](const Channel& each) { return each.address == address && each.object == object; });
    const int index = static_cast<int>(found - channels.begin());
    if (found == channels.end()) {
        channels.push_back({.object = object, .address = address, .rest = present, .blendStart = present});
    }
    return index;
}

void NoteChange(std::vector<Ref<Object>>& changed, Ref<Object> object) {
    // Only the last entry is compared, so an object whose channels are not side by side can be
    // listed more than once.
    if (changed.empty() || changed.back() != object) {
        changed.push_back(object);
    }
}

} // namespace

void Pose::Add(const AnimationClip& clip, float time, float weight) {
    // Slots are read in the order in which Bind wrote them: one for each curve, or one for the
    // steps. A track must therefore have either curves or steps. Unbound slots are stepped over as
    // well.
    auto slot = BindingOf(clip).begin();
    for (const Track& track : clip.Tracks()) {
        for (const Curve& curve : track.curves) {
            if (const int index = *slot++; index != unbound) {
                Channel<float>& channel = numbers[index];
                const float value = curve.Evaluate(time);
                // With rest 0, a first layer at 10 and weight 1 gives 10; a second at 20 and
                // weight 0.5 makes it 15.
                channel.wanted = std::lerp(channel.wanted.value_or(channel.rest), value, weight);
            }
        }
        if (!track.steps.empty()) {
            // Steps cannot be mixed, so a layer takes over from half weight on.
            if (const int index = *slot++; index != unbound && weight >= 0.5f) {
                steps[index].wanted = track.StepAt(time);
            }
        }
    }
}

void Pose::Apply(float share) {
    std::vector<Ref<Object>> changed;
    ApplyNumbers(share, changed);
    ApplySteps(changed);
    // Objects are told only after both passes, so they find all their fields written.
    for (const Ref<Object> object : changed) {
        if (object) {
            object->FieldsWritten();
        }
    }
}

// Reads the fields themselves, so a blend that is cut short goes on from where it stands. Steps
// have no blend.
void Pose::StartBlend() {
    for (Channel<float>& channel : numbers) {
        if (channel.object) {
            channel.blendStart = *static_cast<float*>(channel.address);
        }
    }
}

void Pose::ApplyNumbers(float share, std::vector<Ref<Object>>& changed) {
    for (Channel<float>& channel : numbers) {
        const std::optional<float> wanted = std::exchange(channel.wanted, {});
        if (!channel.object || (!wanted && !channel.moved)) {
            continue;
        }
        // A channel that no clip wants any more goes back to rest: from 10 to 0 it holds 5 at
        // share 0.5. Once share reaches 1 it is written a last time and then left alone, so other
        // code can set the field.
        channel.moved = wanted || share < 1;
        const float value = std::lerp(channel.blendStart, wanted.value_or(channel.rest), share);
        if (std::exchange(*static_cast<float*>(channel.address), value) != value) {
            NoteChange(changed, channel.object);
        }
    }
}

void Pose::ApplySteps(std::vector<Ref<Object>>& changed) {
    for (Channel<SteppedValue>& channel : steps) {
        const std::optional<SteppedValue> wanted = std::exchange(channel.wanted, {});
        if (!channel.object || (!wanted && !channel.moved)) {
            continue;
        }
        // Without a blend, one write is enough to return to rest.
        channel.moved = wanted.has_value();
        const SteppedValue& value = wanted ? *wanted : channel.rest;
        if (value != ReadLike(value, channel.address)) {
            std::visit([&]<class T>(const T& held) { *static_cast<T*>(channel.address) = held; }, value);
            NoteChange(changed, channel.object);
        }
    }
}

// Targets are looked up once for each clip, so a node that was missing then stays unbound as long
// as the entry is kept.
const std::vector<int>& Pose::BindingOf(const AnimationClip& clip) {
    const auto [entry, isNew] = bindings.try_emplace(&clip);
    if (isNew) {
        for (const Track& track : clip.Tracks()) {
            Bind(track, entry->second);
        }
    }
    return entry->second;
}

void Pose::Bind(const Track& track, std::vector<int>& binding) {
    const Ref<Object> object = track.FindTarget(root);
    if (!object) {
        // Add takes one slot even for a track without curves, hence at least 1.
        binding.insert(binding.end(), std::max<size_t>(track.curves.size(), 1), unbound);
        return;
    }
    void* address = object->FindField(track.field).address;
    if (track.curves.empty()) {
        binding.push_back(FindOrAdd(steps, object, address, ReadLike(track.steps.front().value, address)));
    }
    for (size_t axis = 0; axis < track.curves.size(); ++axis) {
        // Treats the field as floats in a row: with firstAxis 1, a single curve moves the second
        // one.
        float* number = static_cast<float*>(address) + track.firstAxis + axis;
        binding.push_back(FindOrAdd(numbers, object, number, *number));
    }
}

} // namespace engine
