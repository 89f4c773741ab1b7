/*
 * Checks which entries an event removes, the order in which it calls them, and that raising it
 * withstands listeners that change or destroy the event, die or throw.
 */
#include "engine/scene/Event.hpp"

#include <gmock/gmock.h>

#include "engine/scene/Object.hpp"

namespace engine {
namespace {

struct Listener : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Event, RemovesOneEntryByObjectAndMethod) {
    Event<int> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::Add);
    event.Add(&second, &Listener::Add);

    // Subtract was never added, so this removes nothing, although the object matches.
    event.Remove(&first, &Listener::Subtract);
    // Only one of the two equal entries goes; the other still adds 5.
    event.Remove(&first, &Listener::Add);
    event.Raise(5);
    EXPECT_EQ(first.total, 5);
    EXPECT_EQ(second.total, 5);
}

struct Marker : Object {
    explicit Marker(std::string* calls, char mark) : calls(calls), mark(mark) {}
    void Mark() { *calls += mark; }

    std::string* calls;
    char mark;
};

TEST(Event, CallsInOrderOfAddingAndRemovesTheLastOfDuplicates) {
    std::string calls;
    Marker a(&calls, 'a');
    Marker b(&calls, 'b');
    Event<> event;
    for (Marker* marker : {&a, &b, &a, &b}) {
        event.Add(marker, &Marker::Mark);
    }
    event.Raise();
    // From a, b, a, b the second a goes. Removing the first would give "bab" instead.
    event.Remove(&a, &Marker::Mark);
    event.Raise();
    EXPECT_EQ(calls,
              "abab"
              "abb");
}

TEST(Event, SurvivesChangesDeathsAndThrowsWhileRaised) {
    auto event = std::make_unique<Event<>>();
    Listener owner;
    auto doomed = std::make_unique<Listener>();
    std::string calls;
    event->Add(&owner, [&] {
        calls += "a";
        doomed.reset();
        // This drops the running entry and b as well, yet the outer raise still calls b, because
        // it had already begun.
        event->RemoveAll(owner);
        event->Add(&owner, [&] { calls += "n"; });
        // The inner raise skips the dead listener and calls only the new entry, giving "an" so
        // far.
        event->Raise();
        event.reset();
        throw std::runtime_error("broken");
    });
    event->Add(doomed.get(), [&] { calls += "d"; });
    event->Add(&owner, [&] { calls += "b"; });

    event->Raise();
    EXPECT_EQ(calls, "anb");
    // The throw is logged as a fault and does not keep b from being called.
    EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
}

} // namespace
} // namespace engine
