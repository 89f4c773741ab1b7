#pragma once

#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/RecordReaders.hpp"

namespace trovelle {

/// A handle on a described record, or a list of them, that is kept as JSON in a saved variable. Like a
/// PersistentVariable, it is a constant at namespace scope or a described field.
///
///     const SavedRecord<Mailbox> savedMailbox("Mailbox:Messages");
///     Mailbox mailbox = savedMailbox.Load();
///     savedMailbox.Save(mailbox);
template <class T>
class SavedRecord : public VariableHandle {
public:
    SavedRecord() : SavedRecord(VariableKey()) {}
    explicit SavedRecord(const char* path) : VariableHandle(path, VariableType::Null) {
        RecordReaders::Note(Key(), &Check);
    }
    explicit SavedRecord(VariableKey key) : VariableHandle(std::move(key), VariableType::Null) {
        RecordReaders::Note(Key(), &Check);
    }

    /// Throws JsonError where TryLoad would find the text unreadable. It touches nothing but the text, so
    /// that a backup may be judged on another thread, once the types are described.
    static RecordReaders::Reading Check(std::string_view text) {
        if (engine::IsBlank(text)) {
            return {};
        }
        engine::ReadContext context;
        const engine::Json json = RecordReaders::Parse(text);
        T record = engine::ReadJson<T>(json, context);
        const size_t values = RecordReaders::ValuesIn(json);
        const bool mendedAsCopy = MendAsCopy(record);
        if (!context.Mended() && !context.Unknown() && !mendedAsCopy) {
            return {values, std::nullopt};
        }
        return {values, engine::ToJson(record)};
    }
    /// Every variable of the collection whose name begins so holds such a record.
    static bool ReadsEvery(std::string collection, std::string nameStart) {
        return RecordReaders::NoteFamily(std::move(collection), std::move(nameStart), &Check);
    }

    /// None when the text is empty, or cannot be read; such a text is logged and a copy of it is kept. A
    /// count below nothing is read as 0 and the record saved so at once, so that it is told once and never
    /// kept; so is a list's repeat dropped, and a member that no field takes, which would otherwise be read
    /// at every start.
    std::optional<T> TryLoad() const {
        const std::string text = ToString();
        try {
            if (engine::IsBlank(text)) {
                return std::nullopt;
            }
            engine::ReadContext context;
            std::optional<T> record = engine::ReadJson<T>(RecordReaders::Parse(text), context);
            if (const auto& unknown = context.Unknown()) {
                Log::Warning(
                    "The saved {} holds members that this version does not read, such as {}; it is saved "
                    "without them",
                    Body()->FullPath(), engine::Excerpt(*unknown));
            }
            if (context.Mended() || context.Unknown()) {
                Save(*record);
            }
            return record;
        } catch (const engine::JsonError& error) {
            SaveManager::KeepUnreadable(Body()->FullPath(), text, error.what());
            return std::nullopt;
        }
    }
    /// A default record where TryLoad gives none.
    T Load() const { return TryLoad().value_or(T{}); }
    void Save(const T& record) const { Store(engine::ToJson(record)); }
    void Clear() const { Store(""); }
    /// As a described field, whose variable content names.
    void Read(const engine::Json& json, engine::ReadContext& context) {
        VariableHandle::Read(json, context);
        RecordReaders::Note(Key(), &Check);
    }

private:
    /// A record whose own saves may hold what a copy from elsewhere should not bring says so with a
    /// `MendAsCopy` of its own, which gives whether it changed anything: such a record is read so only when
    /// a backup or a cheat is judged, never when the game reads its own.
    static bool MendAsCopy(T& record) {
        if constexpr (requires {
                          { record.MendAsCopy() } -> std::same_as<bool>;
                      }) {
            return record.MendAsCopy();
        } else {
            return false;
        }
    }

    void Store(std::string text) const {
        if (VariableBase* variable = BodyForWriting()) {
            variable->SetValueText(std::move(text));
        }
    }
};

} // namespace trovelle
