#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace trovelle {

class VariableBase;
class VariableKey;

/// The reader of each saved record, by its variable, so that a backup (a cloud copy, a tester's snapshot)
/// with a record that its reader would refuse is refused whole, before anything is replaced, rather than kept
/// and that record set aside when it is first read, which would start that part of the game again.
/// SavedRecord notes its own, so every variable that the game reads as a record is known once its handle
/// exists.
class RecordReaders {
public:
    /// What a reader made of a record's text.
    struct Reading {
        /// How many values its text holds.
        size_t values = 0;
        /// The record as the game writes it, where that differs from its text: members that no field takes,
        /// a list that repeats what the game writes once, a count below nothing. Only what is read is kept.
        std::optional<std::string> kept;
    };
    /// Throws JsonError when the text is no such record. An empty text is none, which is no fault.
    using Reader = Reading (*)(std::string_view text);

    /// A record of the game's holds a few thousand values at most, one in a cloud copy however many its
    /// writer liked: a list of a quarter of a million had cost the keep and every start a third of a second.
    static constexpr size_t mostValues = 20'000;
    static constexpr int deepest = 32;
    /// Parsed within those bounds, else JsonError.
    static engine::Json Parse(std::string_view text);
    static size_t ValuesIn(const engine::Json& json);

    /// The variable named by the key is read so.
    static void Note(const VariableKey& key, Reader reader);
    /// Every variable of the collection whose name begins so is read so: records made by number, such as
    /// one for each item, whose handles exist only while they are used.
    static bool NoteFamily(std::string collection, std::string nameStart, Reader reader);
    /// Null when the game reads the variable as no record of its own.
    static Reader Of(const VariableBase& variable);
    /// Describes every type now, on the frame, so that readers may run on another thread: a type describes
    /// itself on first use, which two threads at once must not do.
    static void PrepareForOtherThreads();
};

} // namespace trovelle
