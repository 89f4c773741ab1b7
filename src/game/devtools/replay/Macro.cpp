/*
 * Splits macro lines into words and steps through them, repeating the lines between a "While" and
 * its "End". MacroCursor walks the plain list up to the first "While", then switches to the blocks
 * that were cut when it was built, and stays with them. There Next moves on before it reads, and
 * ReadLoop picks the block to play once the current one has run out.
 */
#include "game/devtools/replay/Macro.hpp"

#include <ranges>

#include "engine/base/Text.hpp"

namespace trovelle {

MacroLine::MacroLine(std::string_view text) : words(engine::Split(engine::TrimEnd(text, "\r"), ' ')) {
    // Command() calls front() unchecked, so word 0 must exist even when the split gives nothing.
    if (words.empty()) {
        words.emplace_back();
    }
    words.front() = engine::TrimStart(words.front());
}

std::string MacroLine::FieldText() const {
    return engine::Replace(engine::Join(words | std::views::drop(1), " "), "\\n", "\n");
}

int MacroLine::Integer(size_t word) const {
    const auto number = engine::ParseInt(Word(word));
    if (!number) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", Word(word)));
    }
    return *number;
}

float MacroLine::Number(size_t word) const {
    const auto number = engine::ParseFloat(engine::Replace(Word(word), ",", "."));
    // "1,5" has become "1.5" by now. The finite test keeps infinities and NaN out of the points
    // built from these numbers.
    if (!number || !std::isfinite(*number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", Word(word)));
    }
    return *number;
}

MacroCursor::MacroCursor(std::vector<MacroLine> lines) : lines(std::move(lines)) {
    // The parameter of the same name has been moved from, hence this->lines.
    firstWhile = static_cast<size_t>(std::ranges::find(this->lines, "While", &MacroLine::Command) -
                                     this->lines.begin());
    if (firstWhile < this->lines.size()) {
        loopsAhead = GatherLoops(std::span(this->lines).subspan(firstWhile));
    }
}

std::optional<MacroLine> MacroCursor::Next() {
    if (!blocks.empty()) {
        ++lineInBlock;
        ReadLoop();
    } else if (index < lines.size() && index == firstWhile) {
        // This happens once: GatherLoops gives at least one chunk, so blocks is not empty again.
        blocks = std::move(loopsAhead);
    }

    std::optional<MacroLine> line;
    if (blocks.empty() && index < lines.size()) {
        line = lines[index++];
    } else if (block < blocks.size() && lineInBlock < blocks[block].actions.size()) {
        line = blocks[block].actions[lineInBlock];
    }
    return line && !line->Command().empty() ? line : std::nullopt;
}

std::vector<MacroCursor::LoopChunk> MacroCursor::GatherLoops(std::span<const MacroLine> fromWhile) {
    std::vector<LoopChunk> chunks;
    std::vector<MacroLine> gathered;
    for (const MacroLine& line : fromWhile) {
        if (line.Command() != "While" && line.Command() != "End") {
            gathered.push_back(line);
            continue;
        }
        if (!chunks.empty()) {
            // Next takes a block without lines for the end of the macro, so an empty loop gets a
            // command to play.
            chunks.back().actions =
                gathered.empty() ? std::vector{MacroLine("Wait 0")} : std::exchange(gathered, {});
        }
        chunks.push_back({{}, line.Repeats(), line.Repeats(), line.Command() == "While"});
    }
    // The chunk pushed below is no loop either, so the last two always form a pair and
    // adjacent_find never returns end().
    chunks.back().isLoop = false;

    // What follows the last marker only plays in a text that has no empty line there.
    if (std::ranges::count(gathered, "", &MacroLine::Command) > 0) {
        return chunks;
    }
    chunks.push_back({gathered});
    const auto pair = std::ranges::adjacent_find(
        chunks, [](const auto& a, const auto& b) { return !a.isLoop && !b.isLoop; });
    std::next(pair)->getBack = true;
    return chunks;
}

void MacroCursor::ReadLoop() {
    if (block >= blocks.size() || lineInBlock < blocks[block].actions.size()) {
        return;
    }
    lineInBlock = 0;
    LoopChunk& finished = blocks[block];
    if (finished.getBack) {
        for (LoopChunk& later : blocks | std::views::drop(1)) {
            later.loops = later.maxLoops;
        }
        enteredNestedLoop = false;
        block = blocks.front().loops-- > 0 ? 0 : block + 1;
    } else if (finished.loops < 1) {
        ++block;
        if (block < blocks.size() && blocks[block].actions.empty()) {
            ++block;
        }
    } else if (blocks[block + 1].isLoop && !enteredNestedLoop) {
        enteredNestedLoop = true;
        ++block;
    } else {
        // "While 2" starts with loops at 2: the first two ends of its block lower it to 1 and 0
        // and replay the block, and the third moves on, which makes three plays.
        --finished.loops;
    }
}

} // namespace trovelle
