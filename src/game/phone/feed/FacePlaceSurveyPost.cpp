/*
 * Runs a survey post in the feed. On first showing it draws the answers and saves them in the
 * post's record, and later showings read them back. A press stores the choice, completes the post
 * through NeighborTaskManager, which pays the reward, and refreshes the look. The record's status
 * steers all of this, while a repeating timer shows how long remains until the posts are renewed.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/RichText.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/TimeUtils.hpp"
#include "game/neighbours/avatar/PlayerAvatarData.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/phone/feed/FacePlacePostBase.hpp"
#include "game/phone/feed/FacePlacePostData.hpp"
#include "game/phone/feed/FacePlaceSurveyOption.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/shell/time/TimersManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {
namespace {

constexpr float tickSeconds = 0.25f;
// The post grows with its answers: 350 for one, 450 for two, 550 for three.
constexpr float heightWithOneAnswer = 350;
constexpr float answerHeight = 100;

} // namespace

/// What a survey keeps in its post's record.
struct SurveySave {
    /// The answers that it shows, as positions in its pool.
    std::vector<int> indexOptions;
    /// A position among those.
    int selectedOption = 0;

    DESCRIBED(SurveySave);
};

DESCRIBE(SurveySave) {
    type.Field("indexOptions", &SurveySave::indexOptions);
    type.Field("selectedOption", &SurveySave::selectedOption);
}

/// A survey in the feed. Its answers are drawn once, and it can be answered once.
class FacePlaceSurveyPost : public FacePlacePostBase {
public:
    void Setup(const FacePlaceBasePostData& data, SavedPost saved) override;
    void OnSelectOption(int position);

private:
    // Reads the shared record each time, so the answer changes as soon as the manager completes
    // the post.
    bool IsAnswered() const { return currentSave->status == StatusTask::Completed; }
    void LoadOrDrawAnswers(const FacePlaceSurveyPostData& survey);
    void AddAnswer(const FacePlaceSurveyPostData::OptionsInfo& info);
    void UpdateStatus();
    void ShowTimeLeft();

    Ref<FacePlaceSurveyOption> optionTemplate;
    Ref<Node> contentParent;
    Ref<Node> statusDone;
    Ref<Node> statusTimer;
    Ref<engine::Text> textTimer;

    // In the order of saveSurvey.indexOptions, so a place here is what selectedOption stores.
    std::vector<Ref<FacePlaceSurveyOption>> currentOptions;
    // The same object that the manager keeps in its list, not a copy. Changes to it are kept at
    // the manager's next SaveProgress.
    SavedPost currentSave;
    // The decoded form of the record's jsonInfo. A change here has to be encoded back before it is
    // saved.
    SurveySave saveSurvey;

    DESCRIBED(FacePlaceSurveyPost);
};

DESCRIBE(FacePlaceSurveyPost, FacePlacePostBase) {
    type.Field("optionTemplate", &FacePlaceSurveyPost::optionTemplate).Required();
    type.Field("contentParent", &FacePlaceSurveyPost::contentParent).Required();
    type.Field("statusDone", &FacePlaceSurveyPost::statusDone).Required();
    type.Field("statusTimer", &FacePlaceSurveyPost::statusTimer).Required();
    type.Field("textTimer", &FacePlaceSurveyPost::textTimer).Required();
}

// Replaces the base version without calling it, because the author and the text need more than the
// fixed data. Data of another type is refused before the record is taken or the timer is started.
void FacePlaceSurveyPost::Setup(const FacePlaceBasePostData& data, SavedPost saved) {
    const auto* survey = dynamic_cast<const FacePlaceSurveyPostData*>(&data);
    if (!survey) {
        Log::Error("FAILED TO OBTAIN SURVEY DARA FROM {}", data.author);
        return;
    }
    currentSave = std::move(saved);
    const std::string player = MirelGameManager::UserCharactersManager()->PlayerAvatarData().MyName();
    // The name is escaped because the player chose it, and its characters could otherwise be read
    // as text tags.
    contentText->SetText(Localization::GetFormat(survey->content, engine::EscapeTags(player)));
    // The author is the neighbour drawn when the post was generated, kept in the record. If that
    // id is unknown, the name and picture stay as they were.
    if (const auto author = MirelGameManager::NeighborsManager()->GetNeighborData(currentSave->author)) {
        authorText->SetText(author->CharacterName());
        profileImage->SetPicture(author->CharacterIcon());
    }
    LoadOrDrawAnswers(*survey);
    for (const int index : saveSurvey.indexOptions) {
        // The index is within the pool, whether it was just drawn or read from the record and
        // filtered.
        AddAnswer(survey->optionsInfo[index]);
    }
    UpdateStatus();
    ShowTimeLeft();
    // The call above fills in the text at once, so it is not blank until the first tick.
    TimersManager::SetLoopableTimer(tickSeconds, {this, &FacePlaceSurveyPost::ShowTimeLeft});
}

void FacePlaceSurveyPost::LoadOrDrawAnswers(const FacePlaceSurveyPostData& survey) {
    if (currentSave->status == StatusTask::Accepted || IsAnswered()) {
        // The draw is not repeated for a post already shown. Notes that cannot be read give an
        // empty SurveySave.
        saveSurvey = engine::TryFromJson<SurveySave>(currentSave->jsonInfo).value_or(SurveySave());
        // An update of the game may have made the pool smaller.
        std::erase_if(saveSurvey.indexOptions,
                      [&](size_t index) { return index >= survey.optionsInfo.size(); });
        return;
    }
    saveSurvey.indexOptions = survey.GetOptionsIndex();
    // Accepted marks the answers as drawn. It is saved together with them, so closing and
    // reopening the feed shows the same ones.
    currentSave->status = StatusTask::Accepted;
    currentSave->jsonInfo = engine::ToJson(saveSurvey);
    MirelGameManager::NeighborTaskManager()->SaveProgress();
}

void FacePlaceSurveyPost::AddAnswer(const FacePlaceSurveyPostData::OptionsInfo& info) {
    // Taken before the option joins the list, so it is the index that the option will have. The
    // handler copies it, as this local is gone by the time of a press.
    const int position = static_cast<int>(currentOptions.size());
    const auto option = engine::Instantiate(optionTemplate, contentParent);
    option->SetOptionInfo(info.optionTextKey, info.optionIcon,
                          {this, [this, position] { OnSelectOption(position); }});
    if (info.typeIcon == TypeIcon::Deco || info.typeIcon == TypeIcon::Cloth) {
        option->SetItemIcon(info.inventoryID, info.typeIcon == TypeIcon::Deco);
    }
    currentOptions.push_back(option);
    // Set anew for each answer, so the last one added decides. The third has position 2, and gives
    // 350 + 100 * 2 = 550.
    engine::Rect::Of(GetNode()).SetHeight(heightWithOneAnswer + answerHeight * position);
}

// Only the first press counts. Once the post is completed, later ones return before the sound or
// any change.
void FacePlaceSurveyPost::OnSelectOption(int position) {
    if (IsAnswered()) {
        return;
    }
    PlaySound("sfx_screentap");
    saveSurvey.selectedOption = position;
    // Must come before the completion, which saves the progress. Otherwise the post could be
    // stored as answered without the answer.
    currentSave->jsonInfo = engine::ToJson(saveSurvey);
    MirelGameManager::NeighborTaskManager()->ComplateTrackerPost(currentSave->id);
    currentOptions[position]->Celebrate();
    // Needs the new status, so it follows the completion.
    UpdateStatus();
}

void FacePlaceSurveyPost::UpdateStatus() {
    statusDone->SetActive(IsAnswered());
    statusTimer->SetActive(!IsAnswered());
    for (int i = 0; i < std::ssize(currentOptions); ++i) {
        // The status is checked too, since selectedOption starts at 0 and the first answer would
        // look chosen in a new survey.
        currentOptions[i]->SetOptionSelected(IsAnswered() && i == saveSurvey.selectedOption);
    }
}

void FacePlaceSurveyPost::ShowTimeLeft() {
    const auto renewal = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ReloadDate();
    // Once the renewal time has passed, the last text stays.
    if (!TimeUtils::TimeHasPassed(renewal)) {
        textTimer->SetText(LocalizedTimers::GetRemainingTimeForSpan(TimeUtils::TimeUntil(renewal)));
    }
}

} // namespace trovelle
