#pragma once

#include "game/Common.hpp"

namespace engine {
class Bitmap;
class CanvasGroup;
} // namespace engine

namespace trovelle {

enum class ShareResult { Shared, NotShared };

/// Hands a picture and a message to the share sheet.
namespace SocialShareState {

/// However the sheet is left, the group is then hidden and the callback is told.
void ShareMedia(const std::string& message, const engine::Bitmap& picture,
                Ref<engine::CanvasGroup> hideAtEnd = {}, Callback<ShareResult> onResult = {});

bool socialShareEnabled();
void SetSocialShareEnabled(bool enabled);

} // namespace SocialShareState
} // namespace trovelle
