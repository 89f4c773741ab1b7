#pragma once

#include "game/presentation/navigation/AlertPopup.hpp"

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace trovelle {

NAMED_ENUM(StoryAlertOpenMode, wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30);

/// Whoever opened a notification, and closes it.
class IPopupHandler {
public:
    virtual ~IPopupHandler() = default;
    virtual void OnPopupFinish() = 0;
};

/// What a notification shows, and how it ends.
struct NotificationData {
    std::string localizedText;
    Ref<engine::Picture> icon;
    float waitTime = 0;
    Ref<IPopupHandler> command;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

/// A message with an icon, which can hold its button back or end by itself.
class NotificationPopup : public AlertPopup {
public:
    void Configure(const NotificationData& data);

private:
    Task<> WaitToEnd(NotificationData data);

    Ref<engine::Image> iconRenderer;

    DESCRIBED(NotificationPopup);
};

} // namespace trovelle
