/*
 * Carries an error over to the screen that reports it. Keep stores it in variables of this file
 * and has to run before the screen's Start, which reads them once. A refused folder is put into
 * words from its cause and remedy through Localization; other errors show their own message.
 * Close, which the back button also calls, asks the runtime to quit.
 */
#include "game/shell/fatal/FatalErrorScreen.hpp"

#include "engine/Describe.hpp"
#include "engine/device/FolderRefused.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

using Cause = engine::FolderRefused::Cause;
using Remedy = engine::FolderRefused::Remedy;

// Not `Global`s: they must outlive the game that failed.
std::string keptMessage;
std::optional<engine::FolderRefused> keptRefusal;

std::string_view KeyOf(Cause cause) {
    switch (cause) {
        case Cause::Unmade:
            return "Screens_Fatal_Unmade";
        case Cause::Unwritable:
            return "Screens_Fatal_Unwritable";
        case Cause::Held:
            return "Screens_Fatal_Held";
        case Cause::Unlockable:
            return "Screens_Fatal_Unlockable";
        case Cause::Foreign:
            return "Screens_Fatal_Foreign";
    }
    // Reached only by a value that no case names; the key is then empty.
    return {};
}

std::string_view KeyOf(Remedy remedy) {
    switch (remedy) {
        case Remedy::FreeSpace:
            return "Screens_Fatal_FreeSpace";
        case Remedy::MakeWritable:
            return "Screens_Fatal_MakeWritable";
        case Remedy::CheckFolder:
            return "Screens_Fatal_CheckFolder";
    }
    return {};
}

/// The folder and the system's reason are the system's words, which no language changes.
std::string InPlayersLanguage(const engine::FolderRefused& refused) {
    // The remedy is a text of its own. It is looked up first and goes into the cause's text as the
    // third argument, after the folder and the reason.
    return Localization::Get(KeyOf(refused.GetCause()), refused.Folder(), refused.Reason(),
                             Localization::Get(KeyOf(refused.GetRemedy())));
}

} // namespace

DESCRIBE(FatalErrorScreen, Component) {
    type.Field("message", &FatalErrorScreen::message).Required();
    type.Method("Close", &FatalErrorScreen::Close);
}

void FatalErrorScreen::Keep(const std::exception& error) {
    keptMessage = error.what();
    const auto* refused = dynamic_cast<const engine::FolderRefused*>(&error);
    // Another kind of error clears an earlier refusal, which Start would otherwise prefer to the
    // newer message. The refusal is copied, so it does not depend on the exception's lifetime.
    keptRefusal = refused ? std::optional(*refused) : std::nullopt;
}

const std::string& FatalErrorScreen::Kept() {
    return keptMessage;
}

void FatalErrorScreen::Close() {
    engine::Runtime::RequestQuit();
}

void FatalErrorScreen::Start() {
    // Translation waits until here, so Keep itself needs no texts.
    message->SetText(keptRefusal ? InPlayersLanguage(*keptRefusal) : keptMessage);
}

void FatalErrorScreen::Update() {
    if (engine::Input::BackPressed()) {
        Close();
    }
}

} // namespace trovelle
