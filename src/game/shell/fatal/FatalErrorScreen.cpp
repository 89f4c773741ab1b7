#include "game/shell/fatal/FatalErrorScreen.hpp"

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/text/Text.hpp"

namespace trovelle {
namespace {

// Not a `Global`: it must outlive the game that failed.
std::string keptMessage;

} // namespace

DESCRIBE(FatalErrorScreen, Component) {
    type.Field("message", &FatalErrorScreen::message).Required();
    type.Method("Close", &FatalErrorScreen::Close);
}

void FatalErrorScreen::Keep(std::string message) {
    keptMessage = std::move(message);
}

const std::string& FatalErrorScreen::Kept() {
    return keptMessage;
}

void FatalErrorScreen::Close() {
    engine::Runtime::RequestQuit();
}

void FatalErrorScreen::Start() {
    message->SetText(keptMessage);
}

void FatalErrorScreen::Update() {
    if (engine::Input::BackPressed()) {
        Close();
    }
}

} // namespace trovelle
