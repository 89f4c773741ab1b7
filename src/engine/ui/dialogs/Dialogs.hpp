#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.hpp"
#include "engine/scene/Callback.hpp"

namespace engine {

/// Messages of the kind that a phone would show itself, drawn over everything from the templates in
/// ui/system. They outlast scene loads, and each is noted with Device::Record.
namespace Dialogs {

enum class ToastLength { Short, Long };
/// The back key closes a dialog without an answer, unless one is required.
enum class Answer { Optional, Required };

/// Toasts wait for their turn, and let touches through.
void Toast(std::string message, ToastLength length = ToastLength::Short);

/// The first button is the main one. The answer is the index of the one that was pressed.
void Show(std::string title, std::string message, std::vector<std::string> buttons = {"OK"},
          Callback<int> onAnswer = {}, Answer need = Answer::Optional);

// Each changes only its own part of the value, and calls nothing when it is cancelled.
void PickDate(DateTime initial, Callback<DateTime> onPicked);
void PickTime(DateTime initial, Callback<DateTime> onPicked);

} // namespace Dialogs
} // namespace engine
