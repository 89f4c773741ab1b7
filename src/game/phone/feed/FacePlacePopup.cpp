/*
 * Rebuilds the feed each time the popup is enabled. GeneratePost walks the saved posts of the day,
 * finds the asset of each by its id, picks a view by the type of the asset's data, and hands that
 * view both the data and the saved record. The base view defined here fills in a plain post from
 * the data alone.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/phone/PhonePopup.hpp"
#include "game/phone/feed/FacePlacePostBase.hpp"
#include "game/phone/feed/FacePlacePostData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {

DESCRIBE(FacePlacePostBase, Component) {
    type.Field("profileImage", &FacePlacePostBase::profileImage).Required();
    type.Field("authorText", &FacePlacePostBase::authorText).Required();
    type.Field("contentText", &FacePlacePostBase::contentText).Required();
}

void FacePlacePostBase::Setup(const FacePlaceBasePostData& data, SavedPost /*saved*/) {
    authorText->SetText(data.author);
    profileImage->SetPicture(data.profileImage);
    contentText->SetText(data.content);
}

/// The social feed: a view of each of today's posts.
class FacePlacePopup : public Component {
public:
    /// The view for one type of post data.
    struct PostTemplate {
        // Compared with the name of the data's runtime type, so renaming a data struct means
        // changing this entry too.
        std::string type;
        Ref<FacePlacePostBase> PostBase;

        DESCRIBED(PostTemplate);
    };

private:
    // Anew at each showing, since the language may have changed in another app.
    void OnEnable() override { GeneratePost(); }

    void OnClosePopup() { GetComponentInParent<PhonePopup>()->onClosePhoneApp.Raise(); }

    void GeneratePost() {
        // The views of the last showing go first, or each post would appear twice.
        contentParent->DestroyChildren();
        for (const auto& saved :
             MirelGameManager::NeighborTaskManager()->TrackerFacePlaceSave().currentPost) {
            // A saved post holds only an id, so its asset may no longer be found. Such a post is
            // skipped and the rest still show.
            const auto asset = saved->PostData().As<FacePlacePostAsset>();
            if (!asset) {
                continue;
            }
            const FacePlaceBasePostData& data = asset->GetInfo();
            // GetInfo returns a reference to a base with virtual functions, so typeid sees the
            // derived struct, such as the survey's, and not the base.
            if (const auto view = GetPost(engine::TypeInfo::Of(typeid(data)).Name())) {
                engine::Instantiate(view, contentParent)->Setup(data, saved);
            }
        }
    }

    Ref<FacePlacePostBase> GetPost(std::string_view type) const {
        const auto found = std::ranges::find(surveyPost, type, &PostTemplate::type);
        if (found == surveyPost.end()) {
            // The caller leaves out a post that has no view.
            Log::Error("FAIL TO FIND POST BY TYPE {}", type);
            return nullptr;
        }
        return found->PostBase;
    }

    std::vector<PostTemplate> surveyPost;
    Ref<Node> contentParent;

    DESCRIBED(FacePlacePopup);
};

DESCRIBE(FacePlacePopup::PostTemplate) {
    type.Field("type", &FacePlacePopup::PostTemplate::type).Required();
    type.Field("PostBase", &FacePlacePopup::PostTemplate::PostBase).Required();
}

DESCRIBE(FacePlacePopup, Component) {
    type.Field("surveyPost", &FacePlacePopup::surveyPost).Required();
    type.Field("contentParent", &FacePlacePopup::contentParent).Required();
    type.Method("OnClosePopup", &FacePlacePopup::OnClosePopup);
}

} // namespace trovelle
