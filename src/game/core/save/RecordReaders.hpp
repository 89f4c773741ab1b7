#pragma once

#include <string>
#include <string_view>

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
    /// Throws JsonError when the text is no such record. An empty text is none, which is no fault.
    using Reader = void (*)(std::string_view text);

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
