#pragma once

#include <vector>

#include "game/core/generic/ListExtensionMethods.hpp"

namespace trovelle {

/// A bag that hands out each of its elements once, in a random order, and then fills itself again.
template <class T>
class ShuffledCollection {
public:
    /// With the flag, a new pass never begins with the element that ended the one before.
    ShuffledCollection(std::vector<T> elements, bool preventShuffleStartsWithLastElement)
        : elements(std::move(elements)), preventRepeat(preventShuffleStartsWithLastElement) {
        engine::Random::Shuffle(this->elements);
    }

    int LeftElements() const { return static_cast<int>(elements.size() - next); }

    /// Throws when the bag holds nothing at all.
    T GetNextElement() {
        if (next == elements.size()) {
            Shuffle();
        }
        return elements.at(next++);
    }

private:
    void Shuffle() {
        next = 0;
        if (!preventRepeat || elements.size() < 2) {
            engine::Random::Shuffle(elements);
            return;
        }
        // The element that was handed out last is still at the end.
        std::swap(elements.front(), elements[engine::Random::Index(elements.size() - 1)]);
        ListExtensionMethods::Shuffle(elements, 1);
    }

    std::vector<T> elements;
    bool preventRepeat;
    size_t next = 0;
};

} // namespace trovelle
