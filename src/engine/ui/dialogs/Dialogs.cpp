#include "engine/ui/dialogs/Dialogs.hpp"

#include <deque>

#include "engine/assets/Assets.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/BackKey.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/TextField.hpp"

namespace engine {
namespace {

constexpr double shortToastSeconds = 2;
constexpr double longToastSeconds = 3.5;
constexpr double toastFadeSeconds = 0.2;
// A burst of messages, such as a server's pushed cheats that each say why they were refused, had waited by
// the thousand for turns of seconds each, taking memory for as long as the bursts came and showing messages
// of an hour before: no message waits twice, and beyond so many the new ones are only logged.
constexpr size_t mostWaitingToasts = 8;

/// A toast that waits for the one on show to go.
struct WaitingToast {
    std::string message;
    double seconds = 0;
};

// Only the toast on show is in the scene: each waiting one would otherwise be laid out and sorted every
// frame, and a burst of messages would slow every frame until it had all been shown.
Global<std::deque<WaitingToast>> waitingToasts;
Global<Ref<Node>> shownToast;

Ref<Node> Open(std::string_view templatePath) {
    const Ref<Node> node = Instantiate(Assets::Require<Node>(templatePath));
    node->KeepAcrossScenes();
    return node;
}

void Write(Ref<Node> root, std::string_view path, const std::string& text) {
    root->Find(path)->SetActive(!text.empty());
    root->Find(path)->GetComponent<Text>()->SetText(text);
}

void ShowNextToast();

Task<> RunToast(Ref<Node> toast, double seconds) {
    const Ref<CanvasGroup> group = toast->GetComponent<CanvasGroup>();
    for (double age = 0; age < seconds; age += Time::RealDelta()) {
        group->SetAlpha(std::min(age, seconds - age) / toastFadeSeconds);
        co_await NextFrame();
    }
    toast->Destroy();
    ShowNextToast();
}

void ShowNextToast() {
    if (waitingToasts->empty()) {
        return;
    }
    const WaitingToast next = std::move(waitingToasts->front());
    waitingToasts->pop_front();
    const Ref<Node> toast = Open("ui/system/Toast");
    Write(toast, "Bubble/Message", next.message);
    *shownToast = toast;
    toast->Spawn(RunToast(toast, next.seconds));
}

/// The dialog closes when `answer` says that it is content with the press.
Ref<Node> OpenDialog(const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons, Dialogs::Answer need,
                     std::function<bool(Node& dialog, int button)> answer) {
    Device::Record("dialog " + title);
    const Ref<Node> dialog = Open("ui/system/Dialog");
    Write(dialog, "Panel/Title", title);
    Write(dialog, "Panel/Message", message);
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const auto pattern = Assets::Require<Button>(index == 0 ? "ui/PrimaryButton" : "ui/SecondaryButton");
        const Ref<Button> button = Instantiate(pattern, dialog->Find("Panel/Buttons"));
        Write(button->GetNode(), "Label", buttons[index]);
        button->onClick.Add(dialog, [dialog, answer, index] {
            if (!dialog->IsBeingDestroyed() && answer(*dialog, index)) {
                dialog->Destroy();
            }
        });
    }
    BackKey::Claim({dialog, [dialog, need] {
                        if (need == Dialogs::Answer::Optional) {
                            dialog->Destroy();
                        }
                    }});
    return dialog;
}

/// Asks for the part of a moment that `pattern` writes. `complete` makes a whole timestamp of the answer.
void PickPart(const std::string& title, DateTime initial, const std::string& pattern,
              const std::string& complete, Callback<DateTime> onPicked) {
    const auto answer = [=](Node& dialog, int button) {
        if (button != 0) {
            return true;
        }
        const std::string typed = Trim(dialog.GetComponentInChildren<TextField>()->GetText());
        const auto picked = DateTime::ParseExact(Format(complete, typed), "yyyy-MM-dd HH:mm");
        if (!picked) {
            Write(dialog, "Panel/Message", "Please write it like this: " + initial.ToString(pattern));
            return false;
        }
        onPicked(picked->AddTicks(initial.Ticks() % TimeSpan::ticksPerMinute).WithKind(initial.Kind()));
        return true;
    };
    const Ref<Node> field =
        OpenDialog(title, "", {"OK", "Cancel"}, Dialogs::Answer::Optional, answer)->Find("Panel/Field");
    field->SetActive(true);
    field->GetComponent<TextField>()->SetText(initial.ToString(pattern));
    field->GetComponent<TextField>()->Focus();
}

} // namespace

void Dialogs::Toast(std::string message, ToastLength length) {
    Device::Record("toast " + message);
    const double seconds = length == ToastLength::Long ? longToastSeconds : shortToastSeconds;
    const bool waits = std::ranges::any_of(
        *waitingToasts, [&message](const WaitingToast& each) { return each.message == message; });
    if (waits) {
        return;
    }
    if (waitingToasts->size() >= mostWaitingToasts) {
        return Log::Info("Not toasted, since {} toasts wait: {}", mostWaitingToasts, message);
    }
    waitingToasts->push_back({std::move(message), seconds});
    // Nothing is on show after the last toast went, or when something else took it away.
    if (!*shownToast) {
        ShowNextToast();
    }
}

void Dialogs::Show(std::string title, std::string message, std::vector<std::string> buttons,
                   Callback<int> onAnswer, Answer need) {
    OpenDialog(title, message, buttons, need, [onAnswer](Node&, int button) {
        Guarded("A dialog's answer", [&] { onAnswer(button); });
        return true;
    });
}

void Dialogs::PickDate(DateTime initial, Callback<DateTime> onPicked) {
    PickPart("Date", initial, "yyyy-MM-dd", "{0} " + initial.ToString("HH:mm"), onPicked);
}

void Dialogs::PickTime(DateTime initial, Callback<DateTime> onPicked) {
    PickPart("Time", initial, "HH:mm", initial.ToString("yyyy-MM-dd") + " {0}", onPicked);
}

} // namespace engine
