#pragma once

namespace trovelle {

/// Coroutines that keep what they are given.
class Player {
public:
    Task<> Follow(const Route& route) { co_await Walk(route); }

    Task<> Pace(int steps, std::function<void(const Step&)> onStep) { co_await Walk(steps, onStep); }

    // Only passes a task on, so that the reference is not kept.
    Task<> Pass(const Route& route) { return Follow(route); }

    void Go() {
        StartRoutine([this]() -> Task<> { co_await Walk(); });
        StartRoutine([](Route route) -> Task<> { co_await Walk(route); });
        Spawn([&steps = count] { return Walk(steps); });
        const std::string said = "co_await in a text";
    }

    int count = 0;
};

Task<> Kept(Route&& route) {
    co_return;
}

Task<> Named(std::string_view name, std::span<const int> steps, Player* player, Ref<Player> kept) {
    co_return;
}

Task<> Pointing(std::function<void(Player*)> onDone, std::string name = std::string("a*b")) {
    co_return;
}

} // namespace trovelle
