/*
 * Damages text at random but repeatably, so that a failing input can be made again from its seed.
 * A Mutations object holds one random engine, and each call to Of takes a copy of the text and
 * passes it through one to four edits, each working on what the last one left. Every choice draws
 * from that engine, so a result depends on the seed and on all the calls made before it.
 * FuzzRounds stands apart and only gives a loop its count.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace support {

/// How many damaged texts each reader is given: a few hundred, or TROVELLE_FUZZ_ROUNDS for a long search.
inline int FuzzRounds(int usual = 300) {
    const char* given = std::getenv("TROVELLE_FUZZ_ROUNDS");
    // Text that is not a number reads as 0 and is raised to 1, so a set variable still gives at
    // least one round; the usual count is returned as it stands.
    return given ? std::max(1, std::atoi(given)) : usual;
}

/// Damaged copies of a sound text, as a careless or hostile sender might make them: bytes changed, cut or
/// repeated, and pieces of JSON, numbers at the edges of what fits and broken characters put in.
class Mutations {
public:
    explicit Mutations(unsigned seed) : dice(seed) {}

    // The result can equal the input, since an edit may change nothing, so a caller can't take it
    // that the text is broken.
    std::string Of(std::string text) {
        const int edits = Pick(1, 4);
        for (int edit = 0; edit < edits; ++edit) {
            Edit(text);
        }
        return text;
    }

private:
    static constexpr std::string_view pieces[] = {"{",
                                                  "}",
                                                  "[",
                                                  "]",
                                                  "\"",
                                                  ",",
                                                  ":",
                                                  "\\",
                                                  "null",
                                                  "true",
                                                  "-1",
                                                  "0",
                                                  "1e999",
                                                  "-0.5",
                                                  "2147483648",
                                                  "-9223372036854775809",
                                                  "18446744073709551616",
                                                  "NaN",
                                                  "\"\"",
                                                  "{}",
                                                  "[]",
                                                  "\\u0000",
                                                  "\\ud800",
                                                  "\xff",
                                                  "\xc3",
                                                  "%%1%%",
                                                  "\n",
                                                  " ",
                                                  "While 2000000000\n",
                                                  "End\n",
                                                  "0000-00-00",
                                                  "9999-12-31T23:59:59",
                                                  "{\"type\":\"Node\"}",
                                                  "[[[[[[[[[[[[[[[[[[[["};

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(dice); }
    // The end of the text counts as a place, so empty text gives 0 and an insertion can append.
    size_t Place(const std::string& text) {
        return static_cast<size_t>(Pick(0, static_cast<int>(text.size())));
    }

    void Edit(std::string& text) {
        constexpr int kinds = 10;
        const size_t at = Place(text);
        // Of the ten equal draws, 0 cuts the tail, 1 and 2 erase, 3 overwrites, 4 repeats, and 5
        // to 9 put in a piece, which is half of all edits.
        switch (Pick(0, kinds - 1)) {
            case 0:
                text.resize(at);
                break;
            case 1:
            case 2:
                text.erase(at, static_cast<size_t>(Pick(1, 12)));
                break;
            case 3:
                // The place may be one past the last byte, where there is nothing to overwrite.
                if (at < text.size()) {
                    text[at] = static_cast<char>(Pick(0, 255));
                }
                break;
            case 4: {
                // In "abcdef", three bytes from place 1 put in at 5 give "abcdebcdf".
                const std::string copied = text.substr(Place(text), static_cast<size_t>(Pick(1, 40)));
                text.insert(at, copied);
                break;
            }
            default:
                text.insert(at, pieces[Pick(0, std::size(pieces) - 1)]);
                break;
        }
    }

    std::mt19937 dice;
};

} // namespace support
