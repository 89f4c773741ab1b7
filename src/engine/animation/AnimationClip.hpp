#pragma once

#include "engine/animation/Track.hpp"
#include "engine/assets/DataAsset.hpp"

namespace engine {

class AuthoredCall;

/// A call that a clip makes on its way, written like a button's: {"at": 0.2, "call": "@:Popup.Chime"}.
struct ClipEvent {
    /// "@" is the animator's node. Throws JsonError when the call cannot be made from there.
    AuthoredCall Bind(Node& root) const;

    float at = 0;
    Json call;
};

/// The tracks of a clip, which content writes as one object. Its member "ease" is for keys that name none.
struct TrackList {
    std::vector<Track> all;
};

DECLARE_CODEC(ClipEvent);
DECLARE_CODEC(TrackList);

/// Keyframes on described fields, and calls along the way. See docs/touch-and-motion.md.
class AnimationClip : public DataAsset {
public:
    /// In seconds: up to its last key or event, unless content gives a length.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks.all; }
    const std::vector<ClipEvent>& Events() const { return events; }

private:
    void OnLoaded() override;

    float length = 0;
    bool loop = false;
    TrackList tracks;
    std::vector<ClipEvent> events;

    DESCRIBED(AnimationClip);
};

} // namespace engine
