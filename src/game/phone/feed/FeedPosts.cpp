/*
 * Draws the feed's posts, finds them by id and completes them. GenerateFacePost turns assets into
 * saved records, which hold ids and not the assets, so PostData has to look each one up again.
 * ComplateTrackerPost pays through the asset and marks the record. Records are shared pointers, so
 * an open view sees the change.
 */
#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Random.hpp"
#include "game/phone/feed/FacePlaceBasePostDataAsset.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {
namespace {

using TrackerPost = UserTrackerPosts::TrackerPost;

auto AllPosts() {
    return engine::Assets::LoadAll<FacePlaceBasePostDataAsset>("FacePlacePosts");
}

} // namespace

DESCRIBE(FacePlaceBasePostDataAsset, DataAsset) {
    type.Field("id", &FacePlaceBasePostDataAsset::id).Required();
}

DESCRIBE(UserTrackerPosts::TrackerPost) {
    type.Field("id", &TrackerPost::id);
    type.Field("contentKey", &TrackerPost::contentKey);
    type.Field("author", &TrackerPost::author);
    type.Field("status", &TrackerPost::status).Member();
    type.Field("jsonInfo", &TrackerPost::jsonInfo);
}

// A day's posts are drawn from the feed's posts, each once, and found by their ids: a copy of 3,000 polls,
// three over and over, had made the Neighbours screen lay out all of them, at a few frames a second.
DESCRIBE(UserTrackerPosts) {
    type.Field("currentPost", &UserTrackerPosts::currentPost).OnceBy(&UserTrackerPosts::TrackerPost::id);
}

Ref<FacePlaceBasePostDataAsset> TrackerPost::PostData() const {
    return MirelGameManager::NeighborTaskManager()->GetPostDataAsset(id);
}

void NeighborTaskManager::GenerateFacePost() {
    auto posts = AllPosts();
    // Ten posts with a randomPostCount of 3 are shuffled and cut to three. With three or fewer,
    // all are taken in the order they were loaded.
    if (randomPostCount < std::ssize(posts)) {
        engine::Random::Shuffle(posts);
        posts.resize(randomPostCount);
    }
    // Drops the old records with their answers. A view that still holds one keeps it alive, but
    // GetPostSave no longer finds that object.
    trackerFacePlaceSave.currentPost.clear();
    for (const auto post : posts) {
        const auto saved = std::make_shared<TrackerPost>();
        saved->id = post->ID();
        saved->contentKey = post->ContentKey();
        // Stored because GetAuthor may draw another neighbour at each call.
        saved->author = post->GetAuthor();
        trackerFacePlaceSave.currentPost.push_back(saved);
    }
    SaveProgress();
}

void NeighborTaskManager::ComplateTrackerPost(const std::string& id) {
    const auto saved = GetPostSave(id);
    // The check for Completed keeps a post from paying twice.
    if (!saved || saved->status == StatusTask::Completed) {
        return;
    }
    saved->status = StatusTask::Completed;
    // Without its asset the post pays nothing, yet it is still completed and saved.
    if (const auto post = GetPostDataAsset(id)) {
        post->ComplatePost();
    }
    SaveProgress();
}

std::shared_ptr<TrackerPost> NeighborTaskManager::GetPostSave(const std::string& id) const {
    const auto& posts = trackerFacePlaceSave.currentPost;
    const auto found = std::ranges::find(posts, id, &TrackerPost::id);
    return found == posts.end() ? nullptr : *found;
}

// Goes through all the assets on each call and takes the first match. Callers must expect null.
Ref<FacePlaceBasePostDataAsset> NeighborTaskManager::GetPostDataAsset(const std::string& id) const {
    for (const auto post : AllPosts()) {
        if (post->ID() == id) {
            return post;
        }
    }
    Log::Error("FAILED TO OBTAIN FACE PLACE POST DATA BY ID {}", id);
    return nullptr;
}

} // namespace trovelle
