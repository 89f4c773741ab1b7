/*
 * Declares the base view of a feed post, whose Setup takes the fixed data together with the saved
 * record, so that a subclass can keep the player's progress.
 */
#pragma once

#include "game/phone/feed/UserTrackerPosts.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

struct FacePlaceBasePostData;

/// One post in the feed.
class FacePlacePostBase : public Component {
public:
    using SavedPost = std::shared_ptr<UserTrackerPosts::TrackerPost>;

    virtual void Setup(const FacePlaceBasePostData& data, SavedPost saved);

protected:
    Ref<engine::Image> profileImage;
    Ref<engine::Text> authorText;
    Ref<engine::Text> contentText;

    DESCRIBED(FacePlacePostBase);
};

} // namespace trovelle
