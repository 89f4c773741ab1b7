// The replay tool's floating panel, and the page of the QA menu that shows it.

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/device/Clock.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/qamenu/CheatsUISection.hpp"
#include "game/devtools/replay/ReadReplayInputs.hpp"
#include "game/devtools/replay/ReplaySystemCheats.hpp"
#include "game/devtools/replay/WriteReplayInputs.hpp"

namespace trovelle {

/// The QA menu's page that shows and hides the replay tool.
class ReplayToolCheatView : public CheatsUISection {
public:
    // Links the menu page to the tool's view, so that neither needs a reference to the other.
    static inline Global<Event<bool>> OnShowReplaySystemUI;

private:
    void ShowTool(bool show) { OnShowReplaySystemUI->Raise(show); }

    DESCRIBED(ReplayToolCheatView);
};

DESCRIBE(ReplayToolCheatView, CheatsUISection) {
    type.Method("ShowTool", &ReplayToolCheatView::ShowTool);
}

/// Shows the replay tool when the QA menu asks for it.
class ReplaySystemView : public Component {
    // The listener is the tool node itself: the raised bool goes straight into its SetActive.
    void Awake() override { ReplayToolCheatView::OnShowReplaySystemUI->Add(tool, &Node::SetActive); }

    Ref<Node> tool;

    DESCRIBED(ReplaySystemView);
};

DESCRIBE(ReplaySystemView, Component) {
    type.Field("tool", &ReplaySystemView::tool).Required();
}

/// The panel from which macros are recorded, played, uploaded and fetched. It steps aside during a replay.
class RecordInputsView : public Component {
    void Update() override;
    void StartRecording();
    void StopRecording();
    // Without a recording, ReadCurrentMacro finds no macro and nothing plays.
    void PlayMacro() { ReadReplayInputs::Instance()->ReadCurrentMacro(); }
    void SendAndUploadMacro();
    void DownloadMacro();
    // Closes the form and leaves the recorder alone.
    void CancelMacro() { saveReplay->SetActive(false); }

    Ref<engine::Text> timer;
    Ref<Node> recUI;
    Ref<Node> recButton;
    Ref<Node> stopRectButton;
    Ref<Node> menuMacros;
    // The upload form. StopRecording opens it; a new recording, a cancel or a finished upload
    // closes it.
    Ref<Node> saveReplay;
    Ref<engine::TextField> userName;
    Ref<engine::TextField> descriptionFile;
    Ref<engine::TextField> macroId;

    DESCRIBED(RecordInputsView);
};

DESCRIBE(RecordInputsView, Component) {
    type.Field("timer", &RecordInputsView::timer).Required();
    type.Field("recUI", &RecordInputsView::recUI).Required();
    type.Field("recButton", &RecordInputsView::recButton).Required();
    type.Field("stopRectButton", &RecordInputsView::stopRectButton).Required();
    type.Field("menuMacros", &RecordInputsView::menuMacros).Required();
    type.Field("saveReplay", &RecordInputsView::saveReplay).Required();
    type.Field("userName", &RecordInputsView::userName).Required();
    type.Field("descriptionFile", &RecordInputsView::descriptionFile).Required();
    type.Field("macroId", &RecordInputsView::macroId).Required();
    type.Method("StartRecording", &RecordInputsView::StartRecording);
    type.Method("StopRecording", &RecordInputsView::StopRecording);
    type.Method("PlayMacro", &RecordInputsView::PlayMacro);
    type.Method("SendAndUploadMacro", &RecordInputsView::SendAndUploadMacro);
    type.Method("DownloadMacro", &RecordInputsView::DownloadMacro);
    type.Method("CancelMacro", &RecordInputsView::CancelMacro);
}

// Cheats start and stop recordings and replays too, so the panel follows them instead of its own buttons.
void RecordInputsView::Update() {
    const auto recorder = WriteReplayInputs::Instance();
    recUI->SetActive(!ReadReplayInputs::Instance()->IsReading());
    // The record button and the macro menu give way to the stop button while a recording runs.
    recButton->SetActive(!recorder->IsRecording());
    menuMacros->SetActive(!recorder->IsRecording());
    stopRectButton->SetActive(recorder->IsRecording());
    timer->SetText(recorder->GetActualTimer());
}

void RecordInputsView::StartRecording() {
    WriteReplayInputs::Instance()->StartRecording();
    // The form belongs to the recording before this one; left open, it would offer an upload while
    // the new one is being made.
    saveReplay->SetActive(false);
}

void RecordInputsView::StopRecording() {
    WriteReplayInputs::Instance()->StopRecording();
    saveReplay->SetActive(true);
}

// The form closes in onUploaded rather than at the press, so the name and description stay on
// screen until an ID comes back.
void RecordInputsView::SendAndUploadMacro() {
    const auto onUploaded = [this](int id) {
        saveReplay->SetActive(false);
        engine::Dialogs::Show("Server Message", fmt::format("The Uploaded Macro ID is: {}", id), {"Ok"});
    };
    // The macro is fetched at the press, not when the recording stops. Without one, nothing is
    // sent and the form stays open.
    if (const auto macro = SaveReplayInputs::Instance()->GetCurrentMacro()) {
        // The lambda holds a bare pointer to the panel, so the panel is handed over together with
        // it.
        CheatsManager::UploadMacro(userName->GetText(), descriptionFile->GetText(), *macro,
                                   engine::Clock::Now(), {this, onUploaded});
    }
}

void RecordInputsView::DownloadMacro() {
    // "12" fetches macro 12; a text that does not parse as a whole number is ignored without a
    // message.
    if (const auto id = engine::ParseInt(macroId->GetText())) {
        ReplaySystemCheats::DownloadAndExecuteMacro(*id);
    }
}

/// Lets a finger move its panel about the screen. A recording is paused meanwhile.
class DragAndDropUI : public Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    // The pause starts with the press, before it is known whether a drag will follow.
    void OnPointerDown(engine::PointerEvent&) override { WriteReplayInputs::Instance()->SetPaused(true); }
    void OnPointerUp(engine::PointerEvent&) override { Resume(); }
    // Pauses again, so that a drag is covered even if Resume has run since the press.
    void OnBeginDrag(engine::PointerEvent& event) override { OnPointerDown(event); }
    void OnEndDrag(engine::PointerEvent&) override { Resume(); }

    void OnDrag(engine::PointerEvent& event) override { MoveOnScreen(event.delta); }

private:
    /// A panel that has grown must not reach over the edge either.
    void LateUpdate() override { MoveOnScreen(Vec2(0)); }

    void MoveOnScreen(Vec2 pixels) {
        engine::Rect& rect = engine::Rect::Of(GetNode());
        const engine::Bounds area = rect.ScreenBounds();
        // Limits the move so that the panel's edges stay on the screen. With a panel from x = 100
        // to 300 on a screen 1080 wide, the move may be -100 to 780, so a drag of -150 stops at
        // -100. LateUpdate passes 0: a panel that has grown to reach 1100 then has an upper limit
        // of -20 and is pushed back by 20. This needs a panel no larger than the screen, or the
        // lower limit would exceed the upper one.
        const Vec2 move = glm::clamp(pixels, -area.min, Vec2(engine::Screen::Size()) - area.max);
        // LateUpdate comes here every frame, so a panel that is already in place is not positioned
        // anew.
        if (move != Vec2(0)) {
            // The position is that of the rect's local origin, so the move is added to where that
            // point is on the screen now.
            rect.SetScreenPosition(rect.LocalToScreen(Vec2(0)) + move);
        }
    }

    // A panel hidden under a finger may not get its pointer up, and the recording would stay
    // paused.
    void OnDisable() override { Resume(); }

    static void Resume() {
        // OnDisable leads here too, possibly while the scene is being torn down, when the recorder
        // may be gone already.
        if (const auto recorder = WriteReplayInputs::Instance()) {
            recorder->SetPaused(false);
        }
    }

    DESCRIBED(DragAndDropUI);
};

DESCRIBE(DragAndDropUI, Component) {}

} // namespace trovelle
