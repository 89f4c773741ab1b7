#pragma once

#include <optional>
#include <span>

#include "game/Common.hpp"

namespace trovelle {

/// One line of a touch macro: a command word, and the words after it.
class MacroLine {
public:
    explicit MacroLine(std::string_view text);

    const std::string& Command() const { return words.front(); }
    /// Everything after the command, with "\n" turned into a line feed.
    std::string FieldText() const;
    // The command is word 0. These throw unless the word is such a number; a comma may be its point.
    int Integer(size_t word) const;
    float Number(size_t word) const;
    Vec2 Point(size_t firstWord) const { return {Number(firstWord), Number(firstWord + 1)}; }
    /// The count of a "While"; 0 when it has none.
    int Repeats() const { return words.size() > 1 ? Integer(1) : 0; }

private:
    std::string Word(size_t index) const { return index < words.size() ? words[index] : ""; }

    std::vector<std::string> words;
};

/// Goes through a macro's lines in the order in which they play. A "While n" plays its block n + 1 times.
class MacroCursor {
public:
    /// Gathers the loops at once, since that goes through every line after the first "While": a macro is read
    /// off the frame, and it plays on the frame.
    explicit MacroCursor(std::vector<MacroLine> lines = {});

    /// None once the macro has ended, which it also does at an empty line.
    std::optional<MacroLine> Next();

private:
    /// The lines between one "While" or "End" and the next.
    struct LoopChunk {
        std::vector<MacroLine> actions;
        int loops = 0;
        int maxLoops = 0;
        bool isLoop = false;
        /// Its end leads back to the first block.
        bool getBack = false;
    };

    /// The blocks of lines that start with a "While".
    static std::vector<LoopChunk> GatherLoops(std::span<const MacroLine> fromWhile);
    void ReadLoop();

    std::vector<MacroLine> lines;
    size_t index = 0;
    /// The line of the first "While", where the blocks take over; the count of lines when there is none.
    size_t firstWhile = 0;
    /// The blocks, gathered as the macro is read, until the first "While" is reached.
    std::vector<LoopChunk> loopsAhead;
    /// Empty until the first "While".
    std::vector<LoopChunk> blocks;
    size_t block = 0;
    size_t lineInBlock = 0;
    bool enteredNestedLoop = false;
};

} // namespace trovelle
