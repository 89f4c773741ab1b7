#pragma once

#include <memory>

#include "game/Common.hpp"
#include "game/tasks/records/StatusTask.hpp"

namespace trovelle {

class FacePlaceBasePostDataAsset;

/// The saved posts of today's social feed.
struct UserTrackerPosts {
    struct TrackerPost {
        Ref<FacePlaceBasePostDataAsset> PostData() const;

        std::string id;
        std::string contentKey;
        /// A neighbour's id.
        std::string author;
        /// Accepted once the feed has shown it, Completed once it has paid.
        StatusTask status = StatusTask::Received;
        /// The feed screen's own notes on the post.
        std::string jsonInfo;

        DESCRIBED(TrackerPost);
    };

    std::vector<std::shared_ptr<TrackerPost>> currentPost;

    DESCRIBED(UserTrackerPosts);
};

} // namespace trovelle
