/*
 * Runs one manager through a table of ages, preferences and delays, and counts what the device has
 * scheduled after each row.
 */
#include "engine/device/Notifications.hpp"

#include "engine/device/Preferences.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(NotificationManager, PostsOnlyToAPlayerOfKnownAgeWhoWantsIt) {
    struct Case {
        int age;
        int locked;
        int wanted;
        double seconds;
        size_t posted;
    };
    const auto manager =
        support::Build(R"({ "NotificationManager": {} })")->GetComponent<NotificationManager>();
    NotificationManager::RegisterNotifications("box_notify", "", "");
    // The first row is the one that posts. Each later row changes one value of it, so a failure
    // points at one condition; the last asks for a time already gone.
    for (const Case& each : {Case{30, 0, 1, 60, 1},
                             {100, 0, 1, 60, 0},
                             {30, 1, 1, 60, 0},
                             {30, 0, 0, 60, 0},
                             {30, 0, 1, -60, 0}}) {
        engine::Preferences::SetInt("PlayerAge", each.age);
        engine::Preferences::SetInt("NOTIFLOCK", each.locked);
        engine::Preferences::SetInt("NotifcationsRegistered", each.wanted);
        // Drops what the row before scheduled, so that the count below is this row's alone.
        manager->CancelNotifications();
        manager->CreateNotification(each.seconds, "Hello", "Trovelle", "box_notify");
        EXPECT_EQ(engine::Notifications::Scheduled().size(), each.posted);
    }
}

} // namespace
} // namespace trovelle
