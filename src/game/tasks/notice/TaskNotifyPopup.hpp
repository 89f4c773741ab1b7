#pragma once

#include "game/shell/localization/Localization.hpp"
#include "game/tasks/records/NeighborTrackeableTask.hpp"

namespace engine {
class Animator;
class Button;
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class NeighborTaskBase;

/// The HUD's notice of the task at hand: its progress, or the time until its neighbour asks again, and then
/// whether they have a story to tell first.
class TaskNotifyPopup : public Component, public ILocalize {
public:
    /// Shows the record, unless another has more to show, such as a favour taken on beside this one's offer:
    /// then that one.
    void ShowTaskStatus(TaskRecord task, bool animate);
    /// Shows what has the most to show as the record comes back at a start or a zone's arrival.
    void ShowResumed(TaskRecord task);
    /// Names the neighbour of a record that only keeps its turn, who comes about with a story to tell, on an
    /// empty notice.
    void ShowWordWanted(TaskRecord task);
    /// The icon may be empty.
    void ShowNotify(const std::string& text, Ref<engine::Picture> icon, bool completed);
    void UpdateTimer();
    /// Has the shown record's neighbour think of something new.
    void GenerateTask();
    /// Brings the camera to the neighbour.
    void OnTapNotify();

private:
    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override;
    void OnUpdateTask(TaskRecord task);
    void OnSwitchZone(int zone);
    void OnReloadTasks();
    TaskRecord CurrentTrackable() const;
    bool IsShown() const;
    void Hide();
    /// Shows the record with the most to show, or nothing where none has anything.
    void ShowUnderWay(bool leaving);
    void SetTappable(bool tappable);
    void ShowAfterRest();
    /// Names who asks a favour that nothing the player does furthers until it is answered; false where the
    /// notice shows its progress.
    bool ShowOffer(const NeighborTrackeableTask& task, const NeighborTaskBase& type);
    void ShowProgress(const NeighborTrackeableTask& task, const NeighborTaskBase& type);

    Ref<Node> progressContainer;
    Ref<Node> complateContainer;
    std::vector<Ref<engine::Text>> taskText;
    Ref<engine::Image> taskIcon;
    Ref<engine::Picture> timerIcon;
    /// Shown when a neighbour's rest ends with a story rather than a favour.
    Ref<engine::Picture> storyIcon;
    Ref<engine::Animator> anim;
    /// Its node is all that shows.
    Ref<engine::Button> baseButton;

    /// The record shown, and no other: the list is read anew in every zone, and then its copy takes its
    /// place.
    TaskRecord currentTrackable;

    DESCRIBED(TaskNotifyPopup);
};

} // namespace trovelle
