/*
 * Loads a clip's content and turns its event calls into ones that can run. Codecs read the tracks
 * and events while the asset loads, and OnLoaded then orders the events and settles the length. An
 * event keeps its call as JSON until Bind resolves the references against the node of one
 * particular animator, so a single clip can serve many.
 */
#include "engine/animation/AnimationClip.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/Node.hpp"

namespace engine {
namespace {

/// Resolves the references of a clip's call, which can only be done once there is an animator.
class AnimatorContext : public ReadContext {
public:
    explicit AnimatorContext(Node& root) : root(root) {}

    bool IsContent() const override { return true; }

    Object& Resolve(const Json& reference, const ObjectKind& kind) override {
        const std::string& text = reference.AsText();
        const size_t colon = text.find(':');
        const std::string path = text.substr(0, colon);
        // Without a leading "@" the reference names an asset; with one it is a path from the
        // animator's node.
        if (!path.starts_with('@')) {
            return *Assets::FindOrThrow(path, kind).GetObject();
        }
        // "@:Popup" gives the path "@" and the type Popup, so an empty path is searched from the
        // root. "@Lid" has no colon and asks for a Node.
        const TypeInfo* type = TypeInfo::Find(colon == text.npos ? "Node" : text.substr(colon + 1));
        const Ref<Object> found = type ? FindAnimated(root, path.substr(1), *type) : nullptr;
        if (!found || !kind.matches(*found)) {
            throw JsonError(fmt::format("there is no \"{}\"", text));
        }
        return *found;
    }

private:
    Node& root;
};

} // namespace

DESCRIBE(AnimationClip, DataAsset) {
    type.Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
    type.Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
    // The fallback below takes the last event as the latest. A stable sort also keeps events of
    // the same time in the order in which content wrote them.
    std::ranges::stable_sort(events, {}, &ClipEvent::at);
    if (length > 0) {
        return;
    }
    length = events.empty() ? 0 : events.back().at;
    for (const Track& track : tracks.all) {
        length = std::max(length, track.Length());
    }
}

AuthoredCall ClipEvent::Bind(Node& root) const {
    AnimatorContext context(root);
    AuthoredCall bound;
    bound.Read(call, context);
    return bound;
}

void Codec<ClipEvent>::Read(ClipEvent& value, const Json& json, ReadContext&) {
    // The whole object is kept, "at" included, because Bind needs it later and Write gives it back
    // unchanged.
    value = {json["at"].AsFloat(), json};
}

Json Codec<ClipEvent>::Write(const ClipEvent& value) {
    return value.call;
}

void Codec<TrackList>::Read(TrackList& value, const Json& json, ReadContext& context) {
    Ease ease = Ease::Linear;
    if (const Json* given = json.Find("ease")) {
        Codec<Ease>::Read(ease, *given, context);
    }
    value.all.clear();
    for (const auto& [name, keys] : json.Members()) {
        try {
            // "ease" was read before the loop, so it reaches each track wherever it stands among
            // the members.
            if (name != "ease") {
                value.all.push_back(Track::Read(name, keys, ease, context));
            }
        } catch (const JsonError& error) {
            context.Fail(fmt::format("\"{}\": {}", name, error.what()));
        }
    }
}

Json Codec<TrackList>::Write(const TrackList&) {
    return {};
}

} // namespace engine
